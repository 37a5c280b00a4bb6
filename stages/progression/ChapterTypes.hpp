#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// The saga map's content types: slots, chapters and their order.
void RegisterChapterTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel
