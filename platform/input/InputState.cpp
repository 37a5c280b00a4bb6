/*
 * Turns delivered key and pointer events into what changed in a frame and what is still held.
 * BeginFrame comes before a frame's events, since it drops the previous downs, ups and finished
 * touches that the event calls then build up again. Negative pointer ids drive the single mouse
 * button, the others the touch list.
 */
#include "platform/input/InputState.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {

void InputState::BeginFrame() {
  keysDown_.clear();
  keysUp_.clear();
  mouseDown_ = mouseUp_ = false;
  // Finished touches go only now, so they stay readable for the rest of the frame that lifted
  // them.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vector2::zero();
  }
}

void InputState::KeyDown(KeyCode key) {
  // Every key-down delivered is a press, so scripted input can press the back key again without
  // a key-up between; the window back-end leaves out the OS's auto-repeats.
  keysHeld_.insert(key);
  keysDown_.insert(key);
}

void InputState::KeyUp(KeyCode key) {
  // A key-up for a key that is not held leaves no trace.
  if (keysHeld_.erase(key) > 0) keysUp_.insert(key);
}

Touch* InputState::FindTouch(int fingerId) {
  const auto found = std::find_if(touches_.begin(), touches_.end(), [fingerId](const Touch& t) {
    // Skipping finished touches lets a finger lifted and pressed again within one frame get a
    // second entry beside the Ended one.
    return t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  });
  return found == touches_.end() ? nullptr : &*found;
}

void InputState::MoveTouch(Touch& touch, Vector2 position) {
  // The delta adds up over the frame and needs the old position, so it comes first: x going 10,
  // 15, 12 gives 5 - 3 = 2.
  touch.deltaPosition += position - touch.position;
  touch.position = position;
}

void InputState::PointerDown(int pointerId, Vector2 position) {
  if (pointerId < 0) {
    mouseDown_ = mouseHeld_ = true;
    mousePosition_ = position;
    return;
  }
  if (FindTouch(pointerId)) return;
  touches_.push_back({pointerId, position, Vector2::zero(), TouchPhase::Began});
}

void InputState::PointerMoved(int pointerId, Vector2 position) {
  if (pointerId < 0) {
    mousePosition_ = position;
    return;
  }
  Touch* touch = FindTouch(pointerId);
  if (!touch) return;
  MoveTouch(*touch, position);
  // Began is kept when the finger also moves in its first frame, so readers don't miss the start.
  if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
}

void InputState::PointerUp(int pointerId, Vector2 position) {
  if (pointerId < 0) {
    if (mouseHeld_) mouseUp_ = true;
    mouseHeld_ = false;
    mousePosition_ = position;
    return;
  }
  Touch* touch = FindTouch(pointerId);
  if (!touch) return;
  MoveTouch(*touch, position);
  touch->phase = TouchPhase::Ended;
}

Touch InputState::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " is outside the " +
                            std::to_string(touchCount()) + " touches of this frame");
  }
  return touches_[static_cast<size_t>(index)];
}

}  // namespace Engine
