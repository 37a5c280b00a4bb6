#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// Registers every content type and component of every subsystem, with the engine's own: all
// that the game's content can name. The executable, the test fixtures and the benchmarks call
// this one function, so each of them reads content exactly as the game does. A subsystem with
// new types adds its registration here. Safe to call more than once.
void RegisterGameTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel
