#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// The presentation framework's content types: the screen-flow configurations and the back-key
// trigger.
void RegisterPresentationTypes(Engine::TypeRegistry& registry);

}  // namespace Vantorel
