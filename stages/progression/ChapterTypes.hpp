#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// The saga map's content types (slots, chapters and their order) and the tutorial's step reporter.
void RegisterChapterTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel
