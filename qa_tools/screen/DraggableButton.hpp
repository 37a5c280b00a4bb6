#pragma once

#include "platform/core/Vector.hpp"
#include "platform/events/Event.hpp"

namespace QATools {

// A button that can be dragged about the screen and still clicks when it is not dragged: a
// press that moves more than DragThreshold pixels drags it; a release within the threshold
// clicks. On release the button is pulled back inside the screen. Positions are pixels, the
// button's being its centre.
class DraggableButton {
 public:
  static constexpr float DragThreshold = 20.0f;

  Engine::Event<> OnClick;

  bool IsPressed() const { return pressed_; }
  bool IsDragging() const { return dragging_; }
  Engine::Vector3 Position() const { return position_; }
  void SetPosition(Engine::Vector3 position) { position_ = position; }

  void OnPointerDown(Engine::Vector2 pointer);
  // Each frame while pressed, with the pointer's current position.
  void Update(Engine::Vector2 pointer);
  void OnPointerUp(Engine::Vector2 pointer, Engine::Vector2 buttonSize, Engine::Vector2 screenSize);
  void OnDisable();

 private:
  bool pressed_ = false;
  bool dragging_ = false;
  Engine::Vector2 pressPointer_;
  Engine::Vector3 pressPosition_;
  Engine::Vector3 position_;
};

}  // namespace QATools
