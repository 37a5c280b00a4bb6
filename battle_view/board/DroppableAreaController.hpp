#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel {

class DraggableObject;

// A place on the board where draggables may be put down; its collider sits on the
// "PlayerInput" layer. It only relays what the draggables report to whoever listens.
class DroppableAreaController final : public Engine::Behaviour {
 public:
  Engine::Event<DraggableObject*> OnDropped;
  Engine::Event<DraggableObject*> OnPickedUp;
  Engine::Event<DraggableObject*> OnHovering;
  Engine::Event<DraggableObject*> OnHoverEnded;

  void Drop(DraggableObject* controller) { OnDropped.Invoke(controller); }
  void PickedUp(DraggableObject* controller) { OnPickedUp.Invoke(controller); }
  void Hovering(DraggableObject* controller) { OnHovering.Invoke(controller); }
  void ExitHover(DraggableObject* controller) { OnHoverEnded.Invoke(controller); }
};

}  // namespace Vantorel
