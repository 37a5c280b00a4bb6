/*
 * Moves the current-room marker and updates its room number, each after the same configured delay.
 * The two public methods wrap this in a Ref and pass it to a static coroutine, which waits, checks
 * that the component still exists and only then acts. Started together, the number changes at
 * about the moment the move begins.
 */
#include "battle_view/board/StageProgressionCurrRoomSlotView.hpp"

#include <cmath>

#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/Transform.hpp"
#include "platform/tween/Tween.hpp"

namespace Vantorel::Board {

void StageProgressionCurrRoomSlotView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("rectTransform", rectTransform);
  fields.Read("moveAnimationDelayMilliseconds", moveAnimationDelayMilliseconds);
  fields.Read("currentRoomTextView", currentRoomTextView);
  fields.Read("onAnimateMoveToPosition", onAnimateMoveToPosition);
}

// Without a rectTransform the slot counts as being in the middle. Otherwise the distance from x =
// 0 must be strictly below the threshold, on either side.
bool StageProgressionCurrRoomSlotView::IsPositionedInMiddle() const {
  return !rectTransform || std::fabs(rectTransform->anchoredPosition().x) < MiddlePositionXThreshold;
}

void StageProgressionCurrRoomSlotView::SetAnchoredPosition(Engine::Vector2 position) {
  if (rectTransform) rectTransform->SetAnchoredPosition(position);
}

Engine::Task<void> StageProgressionCurrRoomSlotView::UpdateCurrentRoomNumber(bool setAsNextRoom, int roomIndex) {
  return UpdateAfterDelay(Engine::Ref<StageProgressionCurrRoomSlotView>(this), setAsNextRoom, roomIndex);
}

Engine::Task<void> StageProgressionCurrRoomSlotView::UpdateAfterDelay(Engine::Ref<StageProgressionCurrRoomSlotView> self,
                                                                      bool setAsNextRoom, int roomIndex) {
  // The delay is read before the wait, so self must be valid on entry; after it, self has to be
  // tested again.
  co_await Engine::Async::Delay(self->moveAnimationDelayMilliseconds);
  if (!self || !self->currentRoomTextView) co_return;
  self->currentRoomTextView->UpdateCurrentRoomNumber(setAsNextRoom, roomIndex);
}

Engine::Task<void> StageProgressionCurrRoomSlotView::AnimateMoveToPosition(Engine::Vector3 worldPosition,
                                                                           std::function<void()> onCompleteCallback) {
  return MoveAfterDelay(Engine::Ref<StageProgressionCurrRoomSlotView>(this), worldPosition, std::move(onCompleteCallback));
}

Engine::Task<void> StageProgressionCurrRoomSlotView::MoveAfterDelay(Engine::Ref<StageProgressionCurrRoomSlotView> self,
                                                                    Engine::Vector3 worldPosition,
                                                                    std::function<void()> onCompleteCallback) {
  co_await Engine::Async::Delay(self->moveAnimationDelayMilliseconds);
  // When the component is gone by now, neither the event nor the completion callback runs.
  if (!self) co_return;
  self->onAnimateMoveToPosition.Invoke();
  Engine::Transform* transform = &self->transform();
  Engine::Tween move = Engine::Tween::To(transform->position(), worldPosition, MoveDurationSeconds,
                                         [transform](const Engine::Vector3& at) { transform->SetPosition(at); });
  move.SetEase(Engine::Ease::OutBack).SetTarget(Engine::Ref<Engine::Object>(self.Get()));
  // The task ends once the tween is set up, not when the slot arrives, so work that must follow
  // the arrival belongs in this callback.
  if (onCompleteCallback) move.OnComplete(std::move(onCompleteCallback));
}

}  // namespace Vantorel::Board
