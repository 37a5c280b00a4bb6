/*
 * Registers the four board components under the names content asks for. The strings leave out the
 * Board namespace, so moving a class to another namespace does not affect content.
 */
#include "battle_view/board/BoardTypes.hpp"

#include "battle_view/board/DraggableObject.hpp"
#include "battle_view/board/DraggableObject3D.hpp"
#include "battle_view/board/DroppableAreaController.hpp"
#include "battle_view/board/GridController.hpp"

namespace Vantorel {

void RegisterBoardTypes(Engine::TypeRegistry& registry) {
  registry.Register<Board::DraggableObject>("DraggableObject");
  registry.Register<Board::DraggableObject3D>("DraggableObject3D");
  registry.Register<Board::DroppableAreaController>("DroppableAreaController");
  registry.Register<Board::GridController>("GridController");
}

}  // namespace Vantorel
