/*
 * Moves the current-room marker and updates its counter, each after the same configurable delay.
 * The public calls start static routines that hold the marker through an owner reference.
 * Positions take one of two paths, chosen by UiRect: a marker in a canvas has the given point
 * converted to its parent's local space, and another marker uses the point as a world position.
 * PlaceAt and the animated move share this choice, so both end at the same place.
 */
#include "battle_view/hud/StageProgressionCurrRoomSlotView.hpp"

#include <cmath>

#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/Transform.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/ui/Canvas.hpp"

namespace Vantorel {

void StageProgressionCurrRoomSlotView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("rectTransform", rectTransform);
  fields.Read("moveAnimationDelayMilliseconds", moveAnimationDelayMilliseconds);
  fields.Read("currentRoomTextView", currentRoomTextView);
  fields.Read("onAnimateMoveToPosition", onAnimateMoveToPosition);
}

bool StageProgressionCurrRoomSlotView::IsPositionedInMiddle() const {
  // A marker without a rectangle counts as being in the middle. Otherwise the offset may lie on
  // either side: -4.9 is in the middle, 5 is not.
  return !rectTransform || std::fabs(rectTransform->anchoredPosition().x) < MiddlePositionXThreshold;
}

void StageProgressionCurrRoomSlotView::SetAnchoredPosition(Engine::Vector2 position) {
  if (rectTransform) rectTransform->SetAnchoredPosition(position);
}

Engine::Task<void> StageProgressionCurrRoomSlotView::UpdateCurrentRoomNumber(bool setAsNextRoom, int roomIndex) {
  return UpdateAfterDelay(Engine::Ref<StageProgressionCurrRoomSlotView>(this), setAsNextRoom, roomIndex);
}

Engine::Task<void> StageProgressionCurrRoomSlotView::UpdateAfterDelay(Engine::OwnerRef<StageProgressionCurrRoomSlotView> self,
                                                                      bool setAsNextRoom, int roomIndex) {
  co_await Engine::Async::Delay(self->moveAnimationDelayMilliseconds);
  // Looked up after the delay, so the reference is judged as it stands when the counter is about
  // to change.
  if (!self->currentRoomTextView) co_return;
  self->currentRoomTextView->UpdateCurrentRoomNumber(setAsNextRoom, roomIndex);
}

Engine::RectTransform* StageProgressionCurrRoomSlotView::UiRect() const {
  Engine::RectTransform* rect = rectTransform.Get();
  // The rectangle needs both a parent rectangle and a canvas above it. Null tells the callers to
  // use the object's transform instead.
  return rect && rect->parentRect() && rect->GetComponentInParent<Engine::Canvas>(true) ? rect : nullptr;
}

Engine::Vector2 StageProgressionCurrRoomSlotView::LocalPositionFor(Engine::Vector3 screenPoint) const {
  // Call this only when UiRect() is not null, as PlaceAt and MoveAfterDelay check first.
  const Engine::RectTransform* parent = UiRect()->parentRect();
  const Engine::Vector2 origin = parent->ScreenPivot();
  const Engine::Vector2 scale = parent->ScreenScale();
  // Undoes the parent's offset and scale: a point at x 300, an origin at 100 and a scale of 2 give
  // 100. An axis scaled to zero yields 0 to avoid the division.
  return {scale.x != 0 ? (screenPoint.x - origin.x) / scale.x : 0.0f, scale.y != 0 ? (screenPoint.y - origin.y) / scale.y : 0.0f};
}

void StageProgressionCurrRoomSlotView::PlaceAt(Engine::Vector3 worldPosition) {
  if (Engine::RectTransform* rect = UiRect()) {
    rect->SetLocalPosition(LocalPositionFor(worldPosition));
  } else {
    transform().SetPosition(worldPosition);
  }
}

Engine::Task<void> StageProgressionCurrRoomSlotView::AnimateMoveToPosition(Engine::Vector3 worldPosition,
                                                                           std::function<void()> onCompleteCallback) {
  return MoveAfterDelay(Engine::Ref<StageProgressionCurrRoomSlotView>(this), worldPosition, std::move(onCompleteCallback));
}

Engine::Task<void> StageProgressionCurrRoomSlotView::MoveAfterDelay(Engine::OwnerRef<StageProgressionCurrRoomSlotView> self,
                                                                    Engine::Vector3 worldPosition,
                                                                    std::function<void()> onCompleteCallback) {
  co_await Engine::Async::Delay(self->moveAnimationDelayMilliseconds);
  // Raised after the delay and before the tween is created, so what the scene binds to it starts
  // with the move and not with the request.
  self->onAnimateMoveToPosition.Invoke();
  Engine::Tween move;
  if (Engine::RectTransform* rect = self->UiRect()) {
    // The start is read after the delay, so the tween begins where the marker stands by then.
    const Engine::Vector2 from = rect->localPosition();
    const Engine::Vector2 to = self->LocalPositionFor(worldPosition);
    Engine::Ref<Engine::RectTransform> moved(rect);
    move = Engine::Tween::To(Engine::Vector3{from.x, from.y, 0}, Engine::Vector3{to.x, to.y, 0}, MoveDurationSeconds,
                             [moved](const Engine::Vector3& at) {
                               // The rectangle may be gone while the tween still runs, so the
                               // reference is tested at each step.
                               if (moved) moved->SetLocalPosition({at.x, at.y});
                             });
  } else {
    Engine::Transform* transform = &self->transform();
    move = Engine::Tween::To(transform->position(), worldPosition, MoveDurationSeconds,
                             [transform](const Engine::Vector3& at) { transform->SetPosition(at); });
  }
  // OutBack runs a little past the target and settles back, so positions during the move can lie
  // beyond the end point.
  move.SetEase(Engine::Ease::OutBack).SetTarget(Engine::Ref<Engine::Object>(self.Get()));
  // An empty std::function would throw when called, so it is not attached. The routine does not
  // wait for the tween: its task ends once the move is set up, and this callback is what reports
  // the arrival.
  if (onCompleteCallback) move.OnComplete(std::move(onCompleteCallback));
}

}  // namespace Vantorel
