/*
 * Switches the parts of the preparation panel by game state and starts the encounter, either from
 * the player's button or by itself. Awake launches a task that waits for the services, listens for
 * state changes, wires the start button and reads the room's draw size; Start applies the state
 * already in force. The interaction definition of a room state decides which views show and
 * whether the fight may start. Update acts only under auto-play and once the set-up is complete.
 */
#include "battle_view/hud/UnitPreparationPopupView.hpp"

#include <functional>
#include <stdexcept>
#include <utility>

#include "app_core/build_setup/AutoPlay.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "battle_view/board/DraggableObject.hpp"
#include "battle_view/hud/AutoPlaySummonChoice.hpp"
#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/loop/Time.hpp"
#include "platform/ui/Button.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "stages/run/ISummonService.hpp"
#include "stages/run/RoomGameState.hpp"
#include "stages/run/StateInteractionDefinition.hpp"

namespace Vantorel {

using ServiceLocator::GameServices;

namespace {
// Throws when the service is missing, so callers can dereference the result without a check.
std::shared_ptr<IStageService> RequireStageService() {
  auto stageService = GameServices::GetService<IStageService>();
  if (!stageService) throw std::logic_error("The summon popup has no stage service");
  return stageService;
}
}  // namespace

void UnitPreparationPopupView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("chooseUnitsView", chooseUnitsView);
  fields.Read("randomUnitView", randomUnitView);
  fields.Read("notEnoughSpaceWarning", notEnoughSpaceWarning);
  fields.Read("fightReadyScreen", fightReadyScreen);
  fields.Read("startFightButton", startFightButton);
}

void UnitPreparationPopupView::Awake() { SetUpWhenReady(Engine::Ref<UnitPreparationPopupView>(this)).Forget(); }

Engine::Task<void> UnitPreparationPopupView::SetUpWhenReady(Engine::OwnerRef<UnitPreparationPopupView> self) {
  co_await GameServices::InitializationTask();
  // The state listener and the button's availability test capture this bare pointer, which is why
  // OnDestroy stops the listener and clears the button's listeners.
  UnitPreparationPopupView* view = self.Get();
  self->summonService = GameServices::GetService<ISummonService>();
  if (!self->summonService) throw std::logic_error("The summon popup has no summon service");
  self->gameStatesService
      .Listen(self.Get(), [view](GameStateNames state, const std::shared_ptr<IGameState>& gameState) {
        view->AdjustToCurrentState(state, gameState);
      })
      .Forget();
  self->uiButtonWrapper->SetupButton(
      self->startFightButton.Get(), [] { RequireStageService()->StartEncounter(); }, [view] { return view->ShouldAllowStart(); });
  self->roomSummonDrawSize = self->summonService->GetSummonDrawSizeForCurrentRoom();
  // The service keeps this callback, so it tests its reference at each call; a refusal after the
  // popup is gone does nothing.
  self->summonService->AddCallbackForImpossibleSummonFeedback([self] {
    if (self) self->ShowsNotEnoughSpaceWarning().Forget();
  });
  self->setUp = true;
}

// The popup opens long after start-up, so its set-up has run by its first frame.
void UnitPreparationPopupView::Start() {
  auto states = gameStatesService.Service();
  if (!states) return;
  std::shared_ptr<IGameState> current;
  if (states->TryGetCurrentGameState(current)) AdjustToCurrentState(states->CurrentState(), current);
}

void UnitPreparationPopupView::Update() {
  if (!AutoPlay::Enabled() || !setUp) return;
  autoPlaySummonWait -= Engine::Time::unscaledDeltaTime();
  if (autoPlaySummonWait > 0.0f) return;
  // Rearmed before the checks below, so a turn that finds nothing to do also waits the full 0.6
  // seconds.
  autoPlaySummonWait = AutoPlaySummonSeconds;
  auto states = gameStatesService.Service();
  if (!states) return;
  const GameStateNames state = states->CurrentState();
  // Merging goes on in both preparation states but summoning only in PlayerSummonPreparation, so
  // the state is tested again further down.
  if (state != GameStateNames::PlayerSummonPreparation && state != GameStateNames::PlayerGridPreparation) return;
  // A summon still being tried holds back both a merge and a further tap.
  if (summonService->IsTryingToSummonUnit()) return;
  // Equal units are merged before anything else, as a player builds a team: two of a tier make
  // one stronger unit of the next tier, and free a cell for the next summon.
  if (autoPlayMerge.IsMergeUnderWay() || autoPlayMerge.TryDragAMergeablePair()) return;
  if (state != GameStateNames::PlayerSummonPreparation || !summonService->HasSummonsLeft()) return;
  // The tap goes through the button's own click event and so takes the same path as a player's
  // press; a null choice means no tap this turn.
  if (Engine::Button* summon = AutoPlaySummonChoice::Choose(gameObject())) summon->onClick().Invoke();
}

void UnitPreparationPopupView::OnDestroy() {
  if (startFightButton) startFightButton->onClick().RemoveAllListeners();
  gameStatesService.Stop();
}

// The availability test of the start button: a fight cannot be started from it while a unit is
// being dragged or the screen is in transition.
bool UnitPreparationPopupView::ShouldAllowStart() const {
  return !DraggableObject::IsAnyDraggableBeingDragged() && !ScreenFlowExtensions::SceneLoaderScreenFlow::IsScreenTransitioning();
}

void UnitPreparationPopupView::AdjustToCurrentState(GameStateNames, const std::shared_ptr<IGameState>& gameState) {
  using Flags = StateInteractionDefinitionExtension;
  auto roomState = std::dynamic_pointer_cast<RoomGameState>(gameState);
  // A state that is not a room state, or a null one, has no interaction definition to read, so the
  // whole panel is hidden.
  if (!roomState) {
    if (chooseUnitsView) chooseUnitsView->SetVisible(false);
    if (randomUnitView) randomUnitView->SetVisible(false);
    if (fightReadyScreen) fightReadyScreen->SetActive(false);
    return;
  }
  const StateInteractionDefinition definition = roomState->InteractionDefinition();
  const bool summoning = Flags::IsSummonUIAvailable(definition);
  // The draw size picks one of two views, so they are never shown together by this method: a size
  // of 3 shows chooseUnitsView, a size of 1 or less shows randomUnitView, and neither shows unless
  // the state allows summoning.
  if (chooseUnitsView) chooseUnitsView->SetVisible(roomSummonDrawSize > 1 && summoning);
  if (randomUnitView) randomUnitView->SetVisible(roomSummonDrawSize <= 1 && summoning);
  const bool mayStart = Flags::IsStartFightButtonAvailable(definition);
  if (fightReadyScreen) fightReadyScreen->SetActive(mayStart);
  // The stage service's DebugAutoPlay decides whether the encounter starts by itself;
  // AutoPlay::Enabled, tested in StartEncounterSoon, only decides whether merges are waited for
  // first.
  if (mayStart && RequireStageService()->DebugAutoPlay()) StartEncounterSoon(Engine::Ref<UnitPreparationPopupView>(this)).Forget();
}

Engine::Task<void> UnitPreparationPopupView::StartEncounterSoon(Engine::OwnerRef<UnitPreparationPopupView> self) {
  if (AutoPlay::Enabled() && self->autoPlayMerge.HasWorkLeft()) {
    // Playing by itself, the game fights once the last summon's pairs are merged too. The
    // predicate is built apart from the await (GCC 12 miscompiles a capturing lambda inside an
    // awaited expression).
    std::function<bool()> merged = [view = Engine::Ref<UnitPreparationPopupView>(self.Get())] {
      // The reference is tested first because the predicate can be polled after the popup is gone;
      // an empty one ends the wait.
      return !view || !view->autoPlayMerge.HasWorkLeft();
    };
    co_await Engine::Async::WaitUntil(std::move(merged));
  }
  co_await Engine::Async::Delay(AutoPlayStartMilliseconds);
  RequireStageService()->StartEncounter();
}

Engine::Task<void> UnitPreparationPopupView::ShowsNotEnoughSpaceWarning() {
  if (showingPopup) return Engine::Tasks::CompletedTask();
  return WarningSteps(Engine::Ref<UnitPreparationPopupView>(this));
}

// A second refusal while the warning shows, or in the quiet moment after, shows nothing more.
Engine::Task<void> UnitPreparationPopupView::WarningSteps(Engine::OwnerRef<UnitPreparationPopupView> self) {
  // Set before the first await, so a refusal that arrives while this task sleeps already sees it.
  // It stays set for 2000 ms of warning plus 1000 ms of quiet, 3 seconds in all.
  self->showingPopup = true;
  if (self->notEnoughSpaceWarning) self->notEnoughSpaceWarning->Show();
  co_await Engine::Async::Delay(WarningShownMilliseconds);
  if (self->notEnoughSpaceWarning) self->notEnoughSpaceWarning->Hide();
  co_await Engine::Async::Delay(WarningQuietMilliseconds);
  self->showingPopup = false;
}

}  // namespace Vantorel
