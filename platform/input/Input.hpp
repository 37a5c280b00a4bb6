#pragma once

#include "platform/core/Vector.hpp"
#include "platform/input/InputState.hpp"
#include "platform/input/KeyCode.hpp"

namespace Engine {

// What the current event system delivered in this frame's input phase. The values hold for the
// whole frame, however often they are read: GetKeyDown(KeyCode::Escape), the back key, is true
// in exactly the one frame whose input phase delivered the key going down. Without an event
// system nothing is pressed.
class Input {
 public:
  Input() = delete;

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  static int touchCount();
  // std::out_of_range outside 0..touchCount()-1.
  static Touch GetTouch(int index);
};

}  // namespace Engine
