/*
 * Turns the press, drag and release of one pointer into movement of the object and into calls on
 * the droppable area under that pointer. OnPointerDown claims a count shared by all draggables,
 * OnDrag adds up the travelled path and starts the drag, FixedUpdate eases the object after the
 * pointer, and OnPointerUp hands it to an area or runs DefaultDragEnded. Setup belongs before the
 * first gesture: it fills in DefaultDragEnded and a ray mask that is still zero, and without them
 * a release outside an area does nothing but raise OnDragEndEvent.
 */
#include "battle_view/board/DraggableObject.hpp"

#include <stdexcept>
#include <string>

#include "battle_view/arena/PhysicsLayer.hpp"
#include "battle_view/board/DroppableAreaController.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/EventSystem.hpp"
#include "platform/input/PointerCamera.hpp"
#include "platform/input/PointerEventData.hpp"
#include "platform/physics/Physics.hpp"

namespace Vantorel {

int DraggableObject::DraggableBeingDraggedCount = 0;

namespace {

const char* OnDragEndedName(DraggableObjectOnDragEnded value) {
  switch (value) {
    case DraggableObjectOnDragEnded::Destroy:
      return "Destroy";
    case DraggableObjectOnDragEnded::Nothing:
      return "Nothing";
    case DraggableObjectOnDragEnded::Reset:
      return "Reset";
  }
  return nullptr;
}

// The direction the pointer's camera looks at this screen point (zero when there is none).
Engine::Vector3 ViewDirection(const Engine::PointerEventData& eventData) {
  Engine::EventSystem* events = Engine::EventSystem::Current();
  if (!events || !events->pointerCamera()) return {};
  auto ray = events->pointerCamera()->ScreenPointToRay(eventData.position);
  if (!ray || ray->direction.magnitude() <= 1e-5f) return {};
  return ray->direction.normalized();
}

}  // namespace

void DraggableObject::Awake() { _currentEventPosition = transform().position(); }

void DraggableObject::Setup(Engine::Transform* dragParent, OnDragEndedDelegate customDragEndCallback) {
  _dragParent = dragParent;
  SetupRaycastLayerMask();
  if (customDragEndCallback) {
    // A custom callback wins over the scene's enum value, which is then not checked at all.
    DefaultDragEnded = std::move(customDragEndCallback);
    return;
  }
  switch (_defaultOnDragEndedEnum) {
    case DraggableObjectOnDragEnded::Destroy:
      DefaultDragEnded = [this] { DragEndedDestroy(); };
      return;
    case DraggableObjectOnDragEnded::Nothing:
      DefaultDragEnded = [this] { DragEndedIgnore(); };
      return;
    case DraggableObjectOnDragEnded::Reset:
      DefaultDragEnded = [this] { DragEndedReset(); };
      return;
  }
  // Reached by a number outside the enum: a value of 7 gives "DraggableObjectOnDragEnded value (7)
  // has no defined behaviour".
  const char* name = OnDragEndedName(_defaultOnDragEndedEnum);
  throw std::invalid_argument("DraggableObjectOnDragEnded value (" +
                              (name ? std::string(name) : std::to_string(static_cast<int>(_defaultOnDragEndedEnum))) +
                              ") has no defined behaviour");
}

void DraggableObject::SetupRaycastLayerMask() {
  // Zero counts as not set, so a mask chosen beforehand survives, and calling Setup again leaves
  // it alone.
  if (raycastLayers == 0) raycastLayers = PhysicsLayer::PlayerInputMask();
}

void DraggableObject::ForcePopFromCurrentArea(bool notify) {
  DroppableAreaController* area = _currentAreaController.Get();
  if (!area) return;
  // The area is told first, so its handlers still see it as CurrentArea().
  if (notify) area->PickedUp(this);
  _currentAreaController = nullptr;
}

void DraggableObject::ForcePutInArea(DroppableAreaController* area, bool notify) {
  // The old area is left before the new one is entered, so with notify the pick-up is reported
  // before the drop. A null area simply leaves the object in none.
  if (_currentAreaController) ForcePopFromCurrentArea(notify);
  _currentAreaController = area;
  if (notify && area) area->Drop(this);
}

void DraggableObject::DragEndedDestroy() { Engine::Object::Destroy(&gameObject()); }

void DraggableObject::DragEndedReset() {
  if (Engine::GameObject* returnPoint = _originalPosition.Get()) transform().SetPosition(returnPoint->transform().position());
}

void DraggableObject::OnPointerDown(Engine::PointerEventData& eventData) {
  if (_isDragging) return;
  if (DraggableBeingDraggedCount != 0) {
    // Another press is followed somewhere: this one is taken away from the object at once.
    if (Engine::EventSystem* events = Engine::EventSystem::Current(); events && events->SendCancel(eventData.pointerId)) {
      return;
    }
    // With no event system, or when SendCancel returns false, the object cancels itself, so the
    // rest of this pointer's gesture is ignored.
    OnCancel(eventData);
    return;
  }
  fingerId = eventData.pointerId;
  DraggableBeingDraggedCount = 1;
  _isPressed = true;
  _isDragging = false;
  _isCancelled = false;
  _currentDragPathLenght = 0.0f;
  _currentEventPosition = GetPositionFromEventData(eventData);
}

void DraggableObject::OnDrag(Engine::PointerEventData& eventData) {
  // Events of a second finger, or of a gesture already cancelled, must not add to the path or move
  // the object.
  if (_isCancelled || !_isPressed || eventData.pointerId != fingerId) return;
  const Engine::Vector3 position = GetPositionFromEventData(eventData);
  // This is the length of the path, not the distance from the press. With minimumDrag 0.5, a move
  // of 0.3 and one of 0.3 back add up to 0.6 and start the drag. The comparison below is strict,
  // so even a minimumDrag of 0 needs some movement.
  _currentDragPathLenght += Engine::Vector3::Distance(_currentEventPosition, position);
  _currentEventPosition = position;

  if (_isDragging) {
    DroppableAreaController* area = GetAreaFromHit({&gameObject()});
    DroppableAreaController* last = _lastAreaController.Get();
    if (area) {
      // An area is told that hovering ended before the next one hears that it began; the same area
      // gets Hovering again on each drag event.
      if (last && last != area) last->ExitHover(this);
      area->Hovering(this);
      _lastAreaController = area;
    } else {
      if (last) last->ExitHover(this);
      _lastAreaController = nullptr;
    }
  } else if (_currentDragPathLenght > minimumDrag) {
    _isDragging = true;
    if (Engine::Transform* parent = _dragParent.Get()) transform().SetParent(parent);
    // Start handlers run before the area hears of the pick-up, so they can still stop a movement
    // of the object. The pop then clears the current area, which is what lets FixedUpdate move the
    // object.
    OnDragStartEvent.Invoke();
    ForcePopFromCurrentArea(true);
    transform().SetPosition(position);
  }
}

void DraggableObject::OnPointerUp(Engine::PointerEventData& eventData) {
  if (_isCancelled || !_isPressed || eventData.pointerId != fingerId) return;
  // The press is given back before any handler runs, so drop and drag-end handlers no longer count
  // this object as dragged.
  ReleasePress();
  if (!_isDragging) return;
  _isDragging = false;
  _lastAreaController = nullptr;
  if (DroppableAreaController* area = GetAreaFromHit({&gameObject()})) {
    // Set before Drop, so a handler that calls ForcePutInArea replaces this area rather than being
    // overwritten afterwards.
    _currentAreaController = area;
    area->Drop(this);
  } else if (DefaultDragEnded) {
    DefaultDragEnded();
  }
  OnDragEndEvent.Invoke();
}

void DraggableObject::OnCancel(Engine::PointerEventData& /*eventData*/) {
  _isDragging = false;
  _isCancelled = true;
}

void DraggableObject::FixedUpdate() {
  // An object resting in an area keeps its place, even between physics steps of a gesture.
  if (_currentAreaController || !_isDragging) return;
  const Engine::Vector3 target = CurrentEventPositionWithOffset();
  const Engine::Vector3 current = transform().position();
  // Each step covers 60% of the remaining way: from x 0 towards 10 the object goes to 6, then 8.4,
  // then 9.36.
  transform().SetPosition({target.x * NextPositionPercentage + current.x * (1.0f - NextPositionPercentage),
                           target.y * NextPositionPercentage + current.y * (1.0f - NextPositionPercentage),
                           target.z * NextPositionPercentage + current.z * (1.0f - NextPositionPercentage)});
}

void DraggableObject::OnDisable() {
  if (!_isPressed || _isCancelled) return;
  // A pressed object that goes away counts as released, dragging or not: a press left counted
  // would make every later press of any draggable be cancelled. The rest of its gesture is
  // ignored, as after a cancel.
  ReleasePress();
  _isCancelled = true;
  if (!_isDragging) return;
  // Cleared before the callbacks, so they see a drag that is already over.
  _isDragging = false;
  if (DefaultDragEnded) DefaultDragEnded();
  OnDragEndEvent.Invoke();
}

void DraggableObject::ReleasePress() {
  _isPressed = false;
  if (DraggableBeingDraggedCount > 0) --DraggableBeingDraggedCount;
}

Engine::Vector3 DraggableObject::GetPositionFromEventData(const Engine::PointerEventData& eventData) const {
  return {eventData.position.x, eventData.position.y, 0.0f};
}

DroppableAreaController* DraggableObject::GetAreaFromHit(std::initializer_list<const Engine::GameObject*> ignore) const {
  Engine::PointerEventData probe;
  Engine::EventSystem* events = Engine::EventSystem::Current();
  Engine::Vector3 direction;
  if (events && events->pointerCamera()) {
    if (auto screen = events->pointerCamera()->WorldToScreenPoint(_currentEventPosition)) {
      probe.position = *screen;
      direction = ViewDirection(probe);
    }
  }
  // Without a camera or a usable ray there is no direction, and the object counts as outside every
  // area.
  if (direction.sqrMagnitude() == 0.0f) return nullptr;
  // The ray starts one unit before the pointer's point, so a collider lying exactly there is still
  // ahead of it: point (2, 3, 0) with direction (0, 0, 1) starts at (2, 3, -1).
  const Engine::Vector3 origin{_currentEventPosition.x - direction.x, _currentEventPosition.y - direction.y,
                               _currentEventPosition.z - direction.z};
  for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(origin, direction, MaxRayDistance, raycastLayers)) {
    if (!hit.collider) continue;
    const Engine::GameObject* hitObject = &hit.collider->gameObject();
    bool skipped = false;
    // The dragged object lies under the pointer itself, so callers pass it here to keep it from
    // being taken as the hit.
    for (const Engine::GameObject* ignored : ignore) skipped = skipped || ignored == hitObject;
    if (skipped) continue;
    if (auto* area = hitObject->GetComponent<DroppableAreaController>()) return area;
  }
  return nullptr;
}

void DraggableObject::Deserialize(const Engine::FieldReader& fields) {
  Behaviour::Deserialize(fields);
  fields.Read("positionOffset", positionOffset);
  fields.Read("minimumDrag", minimumDrag);
  fields.Read("defaultOnDragEnded", _defaultOnDragEndedEnum);
  fields.Read("originalPosition", _originalPosition);
}

}  // namespace Vantorel
