#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "battle_view/board/DraggableObjectOnDragEnded.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vector.hpp"
#include "platform/events/Event.hpp"
#include "platform/input/PointerHandlers.hpp"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Vantorel {

class DroppableAreaController;

// An object on the board that follows one pointer once it has travelled `minimumDrag`, tells
// the droppable areas under the pointer (found by a ray on `raycastLayers`) about hovering,
// pick-up and drop, and runs its drag-end behaviour when released outside every area. Only one
// draggable anywhere is pressed at a time: a press while another is followed is cancelled.
class DraggableObject : public Engine::Behaviour,
                        public Engine::IPointerDownHandler,
                        public Engine::IDragHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::ICancelHandler {
 public:
  using OnDragEndedDelegate = std::function<void()>;

  static constexpr float NextPositionPercentage = 0.6f;
  static constexpr bool IsMultiDragEnabled = false;
  static constexpr float MaxRayDistance = 100.0f;

  static int DraggableBeingDraggedCount;
  static bool IsAnyDraggableBeingDragged() { return DraggableBeingDraggedCount != 0; }

  Engine::Event<> OnDragStartEvent;
  Engine::Event<> OnDragEndEvent;
  OnDragEndedDelegate DefaultDragEnded;

  // std::invalid_argument "DraggableObjectOnDragEnded value (<name>) has no defined behaviour"
  // for a behaviour value without one. May be called again to replace the behaviour.
  void Setup(Engine::Transform* dragParent, OnDragEndedDelegate customDragEndCallback = nullptr);
  void SetupRaycastLayerMask();
  void ForcePopFromCurrentArea(bool notify);
  void ForcePutInArea(DroppableAreaController* area, bool notify);

  void DragEndedDestroy();
  void DragEndedIgnore() {}
  void DragEndedReset();

  Engine::Vector3 CurrentEventPositionWithOffset() const {
    return {_currentEventPosition.x + positionOffset.x, _currentEventPosition.y + positionOffset.y,
            _currentEventPosition.z};
  }
  Engine::Vector3 CurrentEventPositionWithoutOffset() const { return _currentEventPosition; }
  bool IsDragging() const { return _isDragging; }
  DroppableAreaController* CurrentArea() const { return _currentAreaController.Get(); }

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  void OnCancel(Engine::PointerEventData& eventData) override;

  void Deserialize(const Engine::FieldReader& fields) override;

  // Scene-set.
  Engine::Vector2 positionOffset{0.0f, 0.2f};
  float minimumDrag = 0.0f;
  DraggableObjectOnDragEnded _defaultOnDragEndedEnum = DraggableObjectOnDragEnded::Destroy;
  uint32_t raycastLayers = 0;
  Engine::Ref<Engine::GameObject> _originalPosition;

 protected:
  virtual Engine::Vector3 GetPositionFromEventData(const Engine::PointerEventData& eventData) const;

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  DroppableAreaController* GetAreaFromHit(std::initializer_list<const Engine::GameObject*> ignore) const;
  // Ends the drag or press this object follows: the count goes back down once per accepted press.
  void ReleasePress();

  Engine::Ref<Engine::Transform> _dragParent;
  Engine::Vector3 _currentEventPosition;
  float _currentDragPathLenght = 0.0f;
  bool _isDragging = false;
  bool _isCancelled = false;
  bool _isPressed = false;
  int fingerId = 0;
  Engine::Ref<DroppableAreaController> _lastAreaController;
  Engine::Ref<DroppableAreaController> _currentAreaController;
};

}  // namespace Vantorel
