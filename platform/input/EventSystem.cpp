/*
 * Queues pointer and key input as it arrives, then, in the frame loop's input phase, turns it into
 * state changes and handler calls on game objects. A press opens a gesture that remembers what was
 * hit, moves drag that same object, and a release ends the gesture, with a click if it qualifies.
 * Raycasters decide what lies under a pointer, overlay hits first. Cancelling acts at once instead
 * of being queued, and silences a gesture until its pointer is released or pressed again.
 */
#include "platform/input/EventSystem.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <stdexcept>
#include <utility>

#include "platform/core/GameObject.hpp"
#include "platform/input/PointerDispatch.hpp"
#include "platform/input/PointerHandlers.hpp"
#include "platform/log/Log.hpp"

namespace Engine {

namespace {

// Each thread has its own current system. A new system saves the one before it and puts it back
// when destroyed, so systems can be nested.
thread_local EventSystem* current = nullptr;

}  // namespace

EventSystem::EventSystem(FrameLoop& loop, std::shared_ptr<const IPointerCamera> pointerCamera)
    : loop_(loop), previous_(current), pointerCamera_(std::move(pointerCamera)) {
  // The hook captures this object's address, so the destructor has to remove it before the members
  // go.
  hook_ = loop_.AddHook(FramePhase::Input, [this] { Deliver(); });
  current = this;
}

EventSystem::~EventSystem() {
  loop_.RemoveHook(hook_);
  // A system that is no longer the current one leaves the newer one in place.
  if (current == this) current = previous_;
}

EventSystem* EventSystem::Current() { return current; }

void EventSystem::SetPointerCamera(std::shared_ptr<const IPointerCamera> pointerCamera) {
  pointerCamera_ = std::move(pointerCamera);
}

// Null and repeated raycasters are ignored; a repeat would list its hits twice. Only the pointer
// is kept, so a raycaster must be removed before it is destroyed.
void EventSystem::AddRaycaster(const IPointerRaycaster* raycaster) {
  if (!raycaster || std::find(raycasters_.begin(), raycasters_.end(), raycaster) != raycasters_.end()) return;
  raycasters_.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(const IPointerRaycaster* raycaster) { std::erase(raycasters_, raycaster); }

// Overlay hits come before world hits whatever their distance. With overlay hits of order 1, depth
// 9 and order 2, depth 1, plus a world hit at distance 0.5, the result is order 2, order 1, then
// the world hit. Stable sorting leaves ties in the order the raycasters were added.
std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& eventData) const {
  std::vector<RaycastResult> overlay;
  std::vector<RaycastResult> world;
  std::vector<RaycastResult> found;
  // A copy: a raycaster's query must not unregister others under our feet.
  for (const IPointerRaycaster* raycaster : std::vector(raycasters_)) {
    found.clear();
    raycaster->Raycast(eventData, found);
    auto& group = raycaster->IsOverlay() ? overlay : world;
    for (RaycastResult& result : found) {
      // A hit whose object is gone or inactive is dropped, so it cannot block what lies behind it.
      const GameObject* hit = result.gameObject.Get();
      if (hit && hit->activeInHierarchy()) group.push_back(std::move(result));
    }
  }
  std::stable_sort(overlay.begin(), overlay.end(), [](const RaycastResult& a, const RaycastResult& b) {
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.depth > b.depth;
  });
  std::stable_sort(world.begin(), world.end(),
                   [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
  overlay.insert(overlay.end(), std::make_move_iterator(world.begin()), std::make_move_iterator(world.end()));
  return overlay;
}

// The mapping happens when the caller queues the event, so a camera that moves before delivery
// does not shift the point.
Vector2 EventSystem::ToScreen(Vector3 worldPoint) const {
  if (!pointerCamera_) throw std::logic_error("EventSystem: a world point needs a pointer camera, and none is set");
  const std::optional<Vector2> screen = pointerCamera_->WorldToScreenPoint(worldPoint);
  if (!screen) throw std::logic_error("EventSystem: the pointer camera has no camera to map a world point through");
  return *screen;
}

void EventSystem::Queue(Kind kind, int pointerId, Vector2 screenPoint) {
  // Refused here, where the caller can see it, rather than failing a ray cast in the frame.
  if (!std::isfinite(screenPoint.x) || !std::isfinite(screenPoint.y)) {
    throw std::invalid_argument("EventSystem: pointer " + std::to_string(pointerId) +
                                " was given a screen point that is not finite");
  }
  pending_.push_back({kind, pointerId, screenPoint});
}

void EventSystem::Press(int pointerId, Vector2 screenPoint) { Queue(Kind::Press, pointerId, screenPoint); }
void EventSystem::Move(int pointerId, Vector2 screenPoint) { Queue(Kind::Move, pointerId, screenPoint); }
void EventSystem::Release(int pointerId, Vector2 screenPoint) { Queue(Kind::Release, pointerId, screenPoint); }
void EventSystem::PressAtWorld(int pointerId, Vector3 worldPoint) { Press(pointerId, ToScreen(worldPoint)); }
void EventSystem::MoveAtWorld(int pointerId, Vector3 worldPoint) { Move(pointerId, ToScreen(worldPoint)); }
void EventSystem::ReleaseAtWorld(int pointerId, Vector3 worldPoint) { Release(pointerId, ToScreen(worldPoint)); }
// Keys share the pointers' queue, which keeps the two in the order they arrived.
void EventSystem::KeyDown(KeyCode key) { pending_.push_back({Kind::KeyDown, 0, {}, key}); }
void EventSystem::KeyUp(KeyCode key) { pending_.push_back({Kind::KeyUp, 0, {}, key}); }

void EventSystem::SetSelectedGameObject(GameObject* object) { selected_ = object; }

// A queued press does not count until it is delivered, and a cancelled gesture counts as not
// pressed even while the pointer is still down.
bool EventSystem::IsPointerPressed(int pointerId) const {
  const auto found = gestures_.find(pointerId);
  return found != gestures_.end() && !found->second.cancelled;
}

void EventSystem::Deliver() {
  state_.BeginFrame();
  // Events injected by handlers while these are delivered wait for the next frame.
  const std::vector<Pending> events = std::exchange(pending_, {});
  for (const Pending& event : events) {
    // A raycaster that fails costs its own event only.
    try {
      switch (event.kind) {
        case Kind::Press: DeliverPress(event.pointerId, event.position); break;
        case Kind::Move: DeliverMove(event.pointerId, event.position); break;
        case Kind::Release: DeliverRelease(event.pointerId, event.position); break;
        case Kind::KeyDown: state_.KeyDown(event.key); break;
        case Kind::KeyUp: state_.KeyUp(event.key); break;
      }
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
}

// Also records the top object in the event data, or null for no hit; moves call this for that
// effect alone.
std::optional<RaycastResult> EventSystem::TopHit(PointerEventData& data) const {
  std::vector<RaycastResult> hits = RaycastAll(data);
  if (hits.empty()) {
    data.pointerEnter = nullptr;
    return std::nullopt;
  }
  // Copied before the hit is moved out on return.
  data.pointerEnter = hits.front().gameObject;
  return std::move(hits.front());
}

void EventSystem::DeliverPress(int pointerId, Vector2 position) {
  // A press while the pointer is still down (a release the window never reported) first ends
  // the earlier gesture where the new one starts.
  if (gestures_.contains(pointerId)) DeliverRelease(pointerId, position);
  state_.PointerDown(pointerId, position);

  Gesture& gesture = gestures_[pointerId];
  PointerEventData& data = gesture.data;
  data.pointerId = pointerId;
  data.position = data.pressPosition = position;
  data.delta = Vector2::zero();
  const std::optional<RaycastResult> top = TopHit(data);
  GameObject* hit = top ? top->gameObject.Get() : nullptr;
  data.pressEventCamera = top ? top->camera : nullptr;
  gesture.pressedHit = hit;
  // Fixed at press time and compared at release, so pressing one object and releasing over another
  // still clicks if both lead to the same click handler.
  gesture.clickTarget = Detail::FindHandlerObject<IPointerClickHandler>(hit);
  GameObject* receiver = Detail::FindHandlerObject<IPointerDownHandler>(hit);
  // Without a down handler the press belongs to whatever will take the click.
  data.pointerPress = receiver ? receiver : gesture.clickTarget.Get();
  if (receiver) Detail::ExecuteHierarchy<IPointerDownHandler>(hit, data, &IPointerDownHandler::OnPointerDown);
}

void EventSystem::DeliverMove(int pointerId, Vector2 position) {
  // The input state follows the pointer even when no gesture is open.
  state_.PointerMoved(pointerId, position);
  const auto found = gestures_.find(pointerId);
  if (found == gestures_.end() || found->second.cancelled) return;
  Gesture& gesture = found->second;
  PointerEventData& data = gesture.data;
  // Taken before the position is overwritten: from (10, 10) to (13, 14) gives (3, 4), and a repeat
  // of (13, 14) gives zero, which sends no drag.
  data.delta = position - data.position;
  data.position = position;
  if (data.delta == Vector2::zero()) return;
  TopHit(data);
  data.dragging = true;
  // Drags go to the object first pressed, even after the pointer has left it. There is no minimum
  // distance, and dragging does not rule out a later click.
  Detail::ExecuteHierarchy<IDragHandler>(gesture.pressedHit.Get(), data, &IDragHandler::OnDrag);
}

void EventSystem::DeliverRelease(int pointerId, Vector2 position) {
  state_.PointerUp(pointerId, position);
  const auto found = gestures_.find(pointerId);
  if (found == gestures_.end()) return;
  if (!found->second.cancelled) {
    Gesture& gesture = found->second;
    PointerEventData& data = gesture.data;
    data.delta = position - data.position;
    data.position = position;
    const std::optional<RaycastResult> top = TopHit(data);
    GameObject* over = top ? top->gameObject.Get() : nullptr;
    // The up call goes to the pressed object, wherever the pointer is now. The click check needs a
    // non-null target, or two missing handlers would compare as equal.
    Detail::ExecuteHierarchy<IPointerUpHandler>(gesture.pressedHit.Get(), data, &IPointerUpHandler::OnPointerUp);
    // An up handler may have cancelled the gesture; then there is no click either.
    if (!gesture.cancelled && gesture.clickTarget &&
        Detail::FindHandlerObject<IPointerClickHandler>(over) == gesture.clickTarget.Get()) {
      Detail::ExecuteHierarchy<IPointerClickHandler>(over, data, &IPointerClickHandler::OnPointerClick);
    }
  }
  // Comes last because the data handed to the handlers lives in this entry. A cancelled gesture is
  // erased here too, without an up or a click.
  gestures_.erase(pointerId);
}

void EventSystem::Cancel(Gesture& gesture) {
  // Set before the handler runs, so a handler that cancels the same pointer again gets false
  // instead of recursing. The dragging flag is cleared only afterwards, so the handler can still
  // see that a drag was under way.
  gesture.cancelled = true;
  Detail::ExecuteHierarchy<ICancelHandler>(gesture.pressedHit.Get(), gesture.data, &ICancelHandler::OnCancel);
  gesture.data.dragging = false;
}

bool EventSystem::SendCancel(int pointerId) {
  const auto found = gestures_.find(pointerId);
  if (found == gestures_.end() || found->second.cancelled) return false;
  Cancel(found->second);
  return true;
}

int EventSystem::SendCancel(const GameObject* pressed) {
  if (!pressed) return 0;
  // Ids are gathered first so that no handler runs while the map is being walked. If pointers 1
  // and 2 both match and the first one's handler cancels 2 itself, the result is 1, as only
  // cancellations made by this loop count.
  std::vector<int> matching;
  for (const auto& [pointerId, gesture] : gestures_) {
    if (gesture.cancelled) continue;
    if (gesture.data.pointerPress.Get() == pressed || gesture.pressedHit.Get() == pressed) matching.push_back(pointerId);
  }
  int cancelled = 0;
  for (int pointerId : matching) cancelled += SendCancel(pointerId) ? 1 : 0;
  return cancelled;
}

}  // namespace Engine
