/*
 * Tells a click from a drag by how far the pointer has moved since the press, and moves the button
 * along with it.
 */
#include "qa_tools/screen/DraggableButton.hpp"

#include <algorithm>
#include <cmath>

namespace QATools {
namespace {

float Distance(Engine::Vector2 a, Engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void DraggableButton::OnPointerDown(Engine::Vector2 pointer) {
  pressed_ = true;
  pressPointer_ = pointer;
  // Kept so that Update can add the pointer's whole offset to it, which avoids a jump when the
  // drag starts off-centre.
  pressPosition_ = position_;
}

void DraggableButton::Update(Engine::Vector2 pointer) {
  if (!pressed_) return;
  // Dragging stays on until release, even if the pointer comes back.
  if (Distance(pointer, pressPointer_) > DragThreshold) dragging_ = true;
  if (dragging_) {
    position_.x = pressPosition_.x + (pointer.x - pressPointer_.x);
    position_.y = pressPosition_.y + (pointer.y - pressPointer_.y);
  }
}

void DraggableButton::OnPointerUp(Engine::Vector2 pointer, Engine::Vector2 buttonSize, Engine::Vector2 screenSize) {
  pressed_ = false;
  dragging_ = false;
  const float halfWidth = buttonSize.x / 2, halfHeight = buttonSize.y / 2;
  // A button 100 wide on a screen 800 wide keeps its centre between 50 and 750.
  position_.x = std::min(std::max(position_.x, halfWidth), screenSize.x - halfWidth);
  position_.y = std::min(std::max(position_.y, halfHeight), screenSize.y - halfHeight);
  position_.z = 0;
  if (Distance(pointer, pressPointer_) < DragThreshold) OnClick.Invoke();
}

void DraggableButton::OnDisable() {
  pressed_ = false;
  dragging_ = false;
}

}  // namespace QATools
