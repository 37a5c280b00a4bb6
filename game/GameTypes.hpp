#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// Registers every content type and component of every subsystem, with the engine's own: all
// that the game's content can name. The executable and the whole-game tests and benchmarks call
// this function; the tests of a lower layer register that layer's part of the same lists
// (game/LayerTypes.hpp), so every program reads content as the game does. A subsystem with new
// types adds their registration to its installer's RegisterTypes. Safe to call more than once.
void RegisterGameTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel
