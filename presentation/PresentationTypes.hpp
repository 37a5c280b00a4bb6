#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// The presentation framework's content types: the screen-flow configurations, the back-key
// trigger, the localised label and the view library's components.
void RegisterPresentationTypes(Engine::TypeRegistry& registry);

}  // namespace Vantorel
