#pragma once

#include <set>
#include <vector>

#include "platform/core/Vector.hpp"
#include "platform/input/KeyCode.hpp"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger as this frame saw it.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // moved this frame
  TouchPhase phase = TouchPhase::Stationary;
};

// Keys and pointers as of this frame's input phase: what went down or up during it and what is
// held. The event system fills it from the delivered events; Input reads it.
class InputState {
 public:
  // Forgets what happened in the previous frame; keeps what is held.
  void BeginFrame();

  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  // Mouse: pointer -1; fingers: 0 and up.
  void PointerDown(int pointerId, Vector2 position);
  void PointerMoved(int pointerId, Vector2 position);
  void PointerUp(int pointerId, Vector2 position);

  bool GetKeyDown(KeyCode key) const { return keysDown_.contains(key); }
  bool GetKey(KeyCode key) const { return keysHeld_.contains(key); }
  bool GetKeyUp(KeyCode key) const { return keysUp_.contains(key); }

  // Button 0 (the primary button) only; the others are never pressed.
  bool GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
  bool GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }
  Vector2 mousePosition() const { return mousePosition_; }

  // Fingers down this frame, including those lifted during it (phase Ended), in the order they
  // went down. A finger that goes down and up in one frame shows as Ended.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // std::out_of_range outside 0..touchCount()-1.
  Touch GetTouch(int index) const;

 private:
  Touch* FindTouch(int fingerId);
  static void MoveTouch(Touch& touch, Vector2 position);

  std::set<KeyCode> keysDown_, keysHeld_, keysUp_;
  bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
  Vector2 mousePosition_;
  std::vector<Touch> touches_;
};

}  // namespace Engine
