/*
 * Decides which parts of a unit's overhead canvas are visible as the unit spawns, fights or dies,
 * or as a unit is dragged on the grid. Setup subscribes to the unit, its effects, the game state
 * and, outside the enemy team, the grid, then starts a timed spawn procedure that ends in idle.
 * The handlers for pick-up, drop, combat and death each fire a scene event and apply a set of view
 * flags, and each half has its own switch. The stored cancellation source doubles as the mark that
 * a spawn wait is running.
 */
#include "battle_view/overhead/BoardUnitCanvasView.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle/units/BoardUnitEffectsController.hpp"
#include "battle_view/board/GridController.hpp"
#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "stages/grid/IGridService.hpp"
#include "stages/grid/IMergeService.hpp"

namespace Vantorel {

using ServiceLocator::GameServices;
using Teams = Core::Units::Teams::Teams;

void BoardUnitCanvasView::Deserialize(const Engine::FieldReader& fields) {
  BoardUnitViewElement::Deserialize(fields);
  fields.Read("nameViewElement", nameViewElement);
  fields.Read("tierViewElement", tierViewElement);
  fields.Read("healthBarView", healthBarView);
  fields.Read("manaBarView", manaBarView);
  fields.Read("healthTextViewElement", healthTextViewElement);
  fields.Read("useViewStates", useViewStates);
  fields.Read("onSpawnViewState", onSpawnViewState);
  fields.Read("onIdleViewState", onIdleViewState);
  fields.Read("onCombatViewState", onCombatViewState);
  fields.Read("onDeathViewState", onDeathViewState);
  fields.Read("onMergeableViewState", onMergeableViewState);
  fields.Read("onNotMergeableViewState", onNotMergeableViewState);
  fields.Read("onSpawnSecondsDuration", onSpawnSecondsDuration);
  fields.Read("useStateEvents", useStateEvents);
  fields.Read("onSpawn", onSpawn);
  fields.Read("onIdle", onIdle);
  fields.Read("onCombat", onCombat);
  fields.Read("onDeath", onDeath);
  fields.Read("onMergeable", onMergeable);
  fields.Read("onNotMergeable", onNotMergeable);
  fields.Read("onReset", onReset);
}

void BoardUnitCanvasView::Setup() {
  BoardUnit* unit = boardUnit.Get();
  deathSubscription_ = unit->OnDeath.Add([this] { OnUnitDeath(); });
  resetSubscription_ = unit->OnReset.Add([this] { OnUnitReset(); });
  states.Listen(this, [this](GameStateNames state, const std::shared_ptr<IGameState>&) { OnGameStateChanged(state); })
      .Forget();

  auto& effects = unit->EffectsController();
  // Buffs and debuffs share one pair of handlers, so onEffectStarted and onEffectFinished report
  // both kinds.
  auto started = [this](Core::Effects::Effect& effect) { onEffectStarted.Invoke(effect); };
  auto finished = [this](Core::Effects::Effect& effect) { onEffectFinished.Invoke(effect); };
  effectSubscriptions_ = {effects.OnBuffStarted.Add(started), effects.OnDebuffStarted.Add(started),
                          effects.OnBuffFinished.Add(finished), effects.OnDebuffFinished.Add(finished)};

  // Units of the enemy team do not follow the grid, so their canvases ignore pick-ups and drops.
  if (unit->team() != Teams::Enemies) {
    if (auto gridService = GameServices::GetService<IGridService>()) {
      gridService_ = gridService;
      FollowGridController(gridService->GridController());
      newGridSubscription_ = gridService->OnNewGridControllerSet().Add(
          [this](const std::shared_ptr<IGridController>& gridController) { FollowGridController(gridController); });
    }
  }
  StartSpawnProcedure();
}

void BoardUnitCanvasView::FollowGridController(const std::shared_ptr<IGridController>& gridController) {
  // Only the board's own grid tells of pick-ups and drops.
  auto* grid = dynamic_cast<GridController*>(gridController.get());
  // A null grid or one of another type is ignored, and the grid followed before stays followed.
  if (!grid) return;
  grid->OnUnitPickedUp.Add(this, &BoardUnitCanvasView::OnUnitPickedUp);
  grid->OnUnitDropped.Add(this, &BoardUnitCanvasView::OnUnitDropped);
  // A replaced grid has to be left, or its pick-ups and drops would still change this canvas.
  if (followedGrid_ && followedGrid_.Get() != grid) {
    followedGrid_->OnUnitPickedUp.Remove(this, &BoardUnitCanvasView::OnUnitPickedUp);
    followedGrid_->OnUnitDropped.Remove(this, &BoardUnitCanvasView::OnUnitDropped);
  }
  followedGrid_ = grid;
}

// Undoes both links, the handlers on the followed grid and the subscription to grid changes.
// Either can be missing, as it is for enemy units, so each is checked by itself.
void BoardUnitCanvasView::StopFollowingGrid() {
  if (followedGrid_) {
    followedGrid_->OnUnitPickedUp.Remove(this, &BoardUnitCanvasView::OnUnitPickedUp);
    followedGrid_->OnUnitDropped.Remove(this, &BoardUnitCanvasView::OnUnitDropped);
  }
  followedGrid_ = nullptr;
  if (auto gridService = gridService_.lock(); gridService && newGridSubscription_) {
    gridService->OnNewGridControllerSet().Remove(*newGridSubscription_);
  }
  newGridSubscription_.reset();
}

void BoardUnitCanvasView::OnDestroy() {
  // Cancelled so that a waiting spawn task ends instead of moving a destroyed canvas on to idle.
  if (onSpawnProcedureCancellationTokenSource) onSpawnProcedureCancellationTokenSource->Cancel();
  onSpawnProcedureCancellationTokenSource.reset();
  states.Stop();
  StopFollowingGrid();
  if (BoardUnit* unit = boardUnit.Get()) {
    if (deathSubscription_) unit->OnDeath.Remove(*deathSubscription_);
    if (resetSubscription_) unit->OnReset.Remove(*resetSubscription_);
    auto& effects = unit->EffectsController();
    for (auto* event : {&effects.OnBuffStarted, &effects.OnDebuffStarted, &effects.OnBuffFinished, &effects.OnDebuffFinished}) {
      for (const auto& subscription : effectSubscriptions_) event->Remove(subscription);
    }
  }
  effectSubscriptions_.clear();
}

void BoardUnitCanvasView::InvokeEvent(const Engine::WiredEvent<>& sceneEvent) const {
  if (useStateEvents) sceneEvent.Invoke();
}

void BoardUnitCanvasView::ApplyViewState(State state, bool forceApply) {
  // Returning here also leaves a running spawn wait untouched.
  if (!useViewStates && !forceApply) return;
  // A state applied during the spawn wait cuts it short: the unit is idle first, then in the
  // state that cut the wait.
  if (onSpawnProcedureCancellationTokenSource) EndSpawnWaitAsIdle();
  ShowParts(state);
}

void BoardUnitCanvasView::EndSpawnWaitAsIdle() {
  onSpawnProcedureCancellationTokenSource->Cancel();
  // Clearing the source marks the wait as over, so the next ApplyViewState does not go through
  // idle again.
  onSpawnProcedureCancellationTokenSource.reset();
  InvokeEvent(onIdle);
  ShowParts(onIdleViewState);
}

// Goes straight to ShowParts, so it restores the last stored state without cutting a spawn wait
// short.
void BoardUnitCanvasView::ReapplyViewState() {
  if (useViewStates) ShowParts(currentViewState_);
}

void BoardUnitCanvasView::ShowParts(State state) {
  currentViewState_ = state;
  // The state is a set of flags, and a part whose flag is missing is hidden: ResourceBars with
  // Tier shows the bars and the tier, and hides the name and the health value.
  const bool bars = HasFlag(state, State::ResourceBars);
  if (healthBarView) healthBarView->SetVisible(bars);
  // The mana bar needs more than its flag: the unit has to be present and to have a mana-based
  // action.
  if (manaBarView) manaBarView->SetVisible(bars && boardUnit && boardUnit->HasManaBasedAction());
  if (tierViewElement) tierViewElement->SetVisible(HasFlag(state, State::Tier));
  if (nameViewElement) nameViewElement->SetVisible(HasFlag(state, State::Name));
  if (healthTextViewElement) healthTextViewElement->SetVisible(HasFlag(state, State::HealthValue));
}

void BoardUnitCanvasView::StartSpawnProcedure() { SpawnProcedure(Engine::Ref<BoardUnitCanvasView>(this)).Forget(); }

Engine::Task<void> BoardUnitCanvasView::SpawnProcedure(Engine::OwnerRef<BoardUnitCanvasView> self) {
  self->InvokeEvent(self->onSpawn);
  // Applied before the new source is stored, so the spawn state does not count as one that cuts
  // its own wait short. With view states in use, a reset during an earlier wait makes this call
  // end that wait as idle first.
  self->ApplyViewState(self->onSpawnViewState);
  Engine::CancellationTokenSource source;
  self->onSpawnProcedureCancellationTokenSource = source;
  try {
    co_await Engine::Async::DelaySeconds(self->onSpawnSecondsDuration, source.Token());
  } catch (const Engine::OperationCanceledException&) {
    // Whoever cancelled has already moved the canvas on to idle.
    co_return;
  }
  // Covers a cancel that did not surface as an exception from the delay; going on would put idle
  // over the state that cut the wait.
  if (source.IsCancellationRequested()) co_return;
  // Cleared before idle is applied; otherwise ApplyViewState would take this for an interruption
  // and fire onIdle a second time.
  self->onSpawnProcedureCancellationTokenSource.reset();
  self->InvokeEvent(self->onIdle);
  self->ApplyViewState(self->onIdleViewState);
}

void BoardUnitCanvasView::OnUnitPickedUp(BoardUnit* pickedUnit) {
  auto mergeService = GameServices::GetService<IMergeService>();
  // The picked-up unit counts as mergeable on its own canvas. On the others the merge service
  // decides, and without that service they show the not-mergeable state.
  const bool mergeable =
      pickedUnit == boardUnit.Get() || (mergeService && pickedUnit && mergeService->IsMergePossible(boardUnit.Get(), pickedUnit));
  if (mergeable) {
    InvokeEvent(onMergeable);
    ApplyViewState(onMergeableViewState);
  } else {
    InvokeEvent(onNotMergeable);
    ApplyViewState(onNotMergeableViewState);
  }
}

// Any drop returns the canvas to idle, whichever unit was dropped and whether or not it merged.
void BoardUnitCanvasView::OnUnitDropped(BoardUnit*) {
  InvokeEvent(onIdle);
  ApplyViewState(onIdleViewState);
}

void BoardUnitCanvasView::OnGameStateChanged(GameStateNames state) {
  // Only the change to Combat matters; other game states leave the canvas as it is.
  if (state != GameStateNames::Combat) return;
  InvokeEvent(onCombat);
  ApplyViewState(onCombatViewState);
}

void BoardUnitCanvasView::OnUnitDeath() {
  InvokeEvent(onDeath);
  ApplyViewState(onDeathViewState);
}

// A reset runs the whole spawn procedure again, so a canvas left in the death state goes back
// through spawn to idle.
void BoardUnitCanvasView::OnUnitReset() {
  StartSpawnProcedure();
  InvokeEvent(onReset);
}

}  // namespace Vantorel
