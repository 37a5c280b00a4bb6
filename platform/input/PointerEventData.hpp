#pragma once

#include "platform/core/Ref.hpp"
#include "platform/core/Vector.hpp"

namespace Engine {

class Camera;
class GameObject;

// One pointer's state as the event system hands it to handlers. The mouse is pointer -1,
// fingers are 0, 1, ... Positions are screen pixels from the lower-left corner.
struct PointerEventData {
  int pointerId = -1;
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;  // since the previous event of this pointer
  // The camera that saw the press (null for a screen-space canvas), kept for the whole gesture.
  Camera* pressEventCamera = nullptr;
  // The object that received the press, and the one the current position is over.
  Ref<GameObject> pointerPress;
  Ref<GameObject> pointerEnter;
  bool dragging = false;
  // A handler sets it to stop the event going to the objects above its own in the hierarchy.
  bool used = false;
};

}  // namespace Engine
