#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle_view/board/GameStateListener.hpp"
#include "battle_view/hud/StageProgressionCurrRoomSlotView.hpp"
#include "battle_view/hud/StageProgressionHUDEvents.hpp"
#include "battle_view/hud/StageProgressionSlotView.hpp"
#include "platform/async/Task.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/WiredEvent.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/ScrollSnap.hpp"

namespace Vantorel {
class IStageService;
}

namespace Vantorel {

// The strip of the stage's rooms on the battle screen: one slot per room, done rooms marked,
// and a marker with the room counter on the current room. The strip scrolls under a centred
// marker until it reaches its end; then the marker walks along the last slots. A strip without
// a scroll list shows every slot at once, and its marker walks from the first room on.
class StageProgressionView : public Engine::Behaviour {
 public:
  static constexpr float SlotScrollEndThreshold = 0.95f;

  Engine::Ref<StageProgressionHUDEvents> hudEvents;
  Engine::Ref<StageProgressionCurrRoomSlotView> currRoomSlotView;
  Engine::Ref<Engine::Transform> roomSlotsParent;
  std::shared_ptr<Engine::ObjectTemplate> slotViewTemplate;
  Engine::Ref<Engine::ScrollRect> slotsScrollRect;
  Engine::Ref<Engine::ScrollSnap> scrollSnap;
  std::vector<Engine::Ref<StageProgressionSlotView>> slots;
  Engine::WiredEvent<> onScrollSnapGoToNextPanel;
  int panelToShowAtCenterIndex = 2;

  int CurrentRoomIndex() const;
  int NextRoomIndex() const { return CurrentRoomIndex() + 1; }
  bool ShouldMoveCurrentRoomSlot() const;
  void OnRoomVictory();
  void AnimateRoomProgression(int wonRoomIndex);
  void SetUpRoomSlots();

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static Engine::Task<void> SetUpWhenStageIsKnown(Engine::OwnerRef<StageProgressionView> self);
  void OnStateChanged(GameStateNames state);
  Engine::Vector3 MarkerTargetFor(const StageProgressionSlotView& slot) const;
  void PlaceMarkerOnCurrentRoom();

  std::shared_ptr<IStageService> stageService;
  GameStateListener states;
  std::optional<Engine::Subscription> roomVictorySubscription;
  // The room a victory was won in, taken as the state changes to RoomVictory: the stage service
  // moves on to the next room right after, before the screen's victory moment runs.
  std::optional<int> wonRoomIndex;
};

}  // namespace Vantorel
