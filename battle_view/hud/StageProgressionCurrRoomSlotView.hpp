#pragma once

#include <functional>

#include "battle_view/hud/RelativeCurrentRoomTextView.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vector.hpp"
#include "platform/core/WiredEvent.hpp"
#include "platform/ui/RectTransform.hpp"

namespace Vantorel {

// The marker on the current room of the progression strip, with its room counter. Its moves
// and counter changes wait a moment of game time, so the room-victory animation plays first.
class StageProgressionCurrRoomSlotView : public Engine::Behaviour {
 public:
  static constexpr float MiddlePositionXThreshold = 5.0f;
  static constexpr double MoveDurationSeconds = 0.5;

  Engine::Ref<Engine::RectTransform> rectTransform;
  int moveAnimationDelayMilliseconds = 1000;
  Engine::Ref<RelativeCurrentRoomTextView> currentRoomTextView;
  Engine::WiredEvent<> onAnimateMoveToPosition;

  bool IsPositionedInMiddle() const;
  void SetAnchoredPosition(Engine::Vector2 position);
  // The counter of the room at the zero-based index (or of its next room), after the delay.
  Engine::Task<void> UpdateCurrentRoomNumber(bool setAsNextRoom, int roomIndex);
  // A marker inside a canvas takes the position as a point on the screen (a UI slot's pivot).
  Engine::Task<void> AnimateMoveToPosition(Engine::Vector3 worldPosition, std::function<void()> onCompleteCallback = {});
  bool IsOnCanvas() const { return UiRect() != nullptr; }
  // Puts the marker there at once (the same kind of position as for the move).
  void PlaceAt(Engine::Vector3 worldPosition);

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  static Engine::Task<void> UpdateAfterDelay(Engine::OwnerRef<StageProgressionCurrRoomSlotView> self, bool setAsNextRoom,
                                             int roomIndex);
  static Engine::Task<void> MoveAfterDelay(Engine::OwnerRef<StageProgressionCurrRoomSlotView> self, Engine::Vector3 worldPosition,
                                           std::function<void()> onCompleteCallback);
  // The marker's own rectangle when it sits in a canvas's UI tree, where its object's position is not
  // what places it.
  Engine::RectTransform* UiRect() const;
  // The screen point as the marker's local position in its parent's rectangle.
  Engine::Vector2 LocalPositionFor(Engine::Vector3 screenPoint) const;
};

}  // namespace Vantorel
