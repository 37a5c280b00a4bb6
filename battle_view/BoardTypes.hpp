#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// Registers the board's drag-and-drop components ("DraggableObject", "DraggableObject3D",
// "DroppableAreaController") for content loading.
void RegisterBoardTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel
