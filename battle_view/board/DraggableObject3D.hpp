#pragma once

#include "battle_view/board/DraggableObject.hpp"

namespace Vantorel {

// The draggable of board units: pointer positions are points of the board's plane, taken by the
// pressing camera at the object's depth.
class DraggableObject3D final : public DraggableObject {
 protected:
  Engine::Vector3 GetPositionFromEventData(const Engine::PointerEventData& eventData) const override;
};

}  // namespace Vantorel
