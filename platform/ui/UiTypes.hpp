#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Engine {

// Registers the canvas components ("Canvas", "RectTransform", "Image", "Button", ...) for
// scenes and templates, with the operations designers wire to.
void RegisterUiTypes(TypeRegistry& registry = TypeRegistry::Instance());

}  // namespace Engine
