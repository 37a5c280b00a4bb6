#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/effects/Effect.hpp"
#include "battle_view/board/GameStateListener.hpp"
#include "battle_view/overhead/BoardUnitCanvasViewState.hpp"
#include "battle_view/overhead/BoardUnitViewElement.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/WiredEvent.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel {
class IGridController;
class IGridService;
}  // namespace Vantorel

namespace Vantorel {

class GridController;

// The small canvas above a board unit: health and mana bars, tier, name and health value. Which
// parts show follows what happens to the unit: spawn (tier and name for a moment), idle, each
// pick-up on the grid (mergeable or not), the drop, the fight, death; a reset for the next room
// starts again with the spawn.
class BoardUnitCanvasView : public BoardUnitViewElement {
 public:
  using State = BoardUnitCanvasViewState;

  Engine::Ref<::Vantorel::View::Common::ViewElement> nameViewElement;
  Engine::Ref<::Vantorel::View::Common::ViewElement> tierViewElement;
  Engine::Ref<::Vantorel::View::Common::ViewElement> healthBarView;
  Engine::Ref<::Vantorel::View::Common::ViewElement> manaBarView;
  Engine::Ref<::Vantorel::View::Common::ViewElement> healthTextViewElement;

  bool useViewStates = true;
  State onSpawnViewState = static_cast<State>(12);
  State onIdleViewState = static_cast<State>(14);
  State onCombatViewState = static_cast<State>(18);
  State onDeathViewState = State::None;
  State onMergeableViewState = static_cast<State>(14);
  State onNotMergeableViewState = State::None;
  float onSpawnSecondsDuration = 2.0f;

  bool useStateEvents = true;
  Engine::WiredEvent<> onSpawn, onIdle, onCombat, onDeath, onMergeable, onNotMergeable, onReset;
  // Raised whenever an effect starts or ends on the unit, whatever useStateEvents says.
  Engine::Event<Core::Effects::Effect&> onEffectStarted, onEffectFinished;

  void Setup() override;
  void ApplyViewState(State state, bool forceApply = false);
  void InvokeEvent(const Engine::WiredEvent<>& sceneEvent) const;
  // Shows and hides the parts again for the state last applied (a part that finished its own
  // set-up after the canvas).
  void ReapplyViewState();
  State CurrentViewState() const { return currentViewState_; }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnDestroy() override;

 private:
  static Engine::Task<void> SpawnProcedure(Engine::OwnerRef<BoardUnitCanvasView> self);
  void StartSpawnProcedure();
  void EndSpawnWaitAsIdle();
  void ShowParts(State state);
  void OnUnitPickedUp(BoardUnit* pickedUnit);
  void OnUnitDropped(BoardUnit* droppedUnit);
  void OnGameStateChanged(GameStateNames state);
  void OnUnitDeath();
  void OnUnitReset();
  void FollowGridController(const std::shared_ptr<IGridController>& gridController);
  void StopFollowingGrid();

  State currentViewState_ = State::None;
  std::optional<Engine::CancellationTokenSource> onSpawnProcedureCancellationTokenSource;
  GameStateListener states;
  std::weak_ptr<IGridService> gridService_;
  std::optional<Engine::Subscription> newGridSubscription_;
  Engine::Ref<GridController> followedGrid_;
  std::optional<Engine::Subscription> pickedUpSubscription_, droppedSubscription_;
  std::optional<Engine::Subscription> deathSubscription_, resetSubscription_;
  std::vector<Engine::Subscription> effectSubscriptions_;
};

}  // namespace Vantorel
