/*
 * Keeps a battle button's usability in step with the gameplay state. Awake builds the button's
 * wrapper and starts a coroutine, which waits for the services, subscribes to state changes and to
 * units leaving the board, and then applies the current state once. Both event paths end in
 * ShowAvailability, which sets the wrapper and the look together. The services are held weakly, so
 * OnDestroy unsubscribes only from those still alive.
 */
#include "meta_view/settings/PauseGameplayButtonView.hpp"

#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/units/BoardUnit.hpp"
#include "meta_view/back_key/GameplayPause.hpp"
#include "meta_view/cards/ButtonInteractivityLook.hpp"
#include "platform/content/FieldReader.hpp"
#include "presentation/views/common/UIButtonWrapperCreator.hpp"

namespace Vantorel::View::Settings {

using ServiceLocator::GameServices;

void PauseGameplayButtonView::Deserialize(const Engine::FieldReader& fields) { fields.Read("button", button); }

void PauseGameplayButtonView::Awake() {
  if (!button) throw std::logic_error("The pause button view '" + name() + "' has no button");
  // Built before FollowGameplay starts, because ShowAvailability relies on the wrapper being
  // there.
  wrapper = Common::UIButtonWrapperCreator::SetupOpenSceneButton(button.Get(), "PausePopup");
  FollowGameplay(Engine::Ref<PauseGameplayButtonView>(this)).Forget();
}

Engine::Task<void> PauseGameplayButtonView::FollowGameplay(Engine::OwnerRef<PauseGameplayButtonView> self) {
  co_await GameServices::InitializationTask();
  auto stateService = GameServices::GetService<GameStatesService<GameStateNames>>();
  auto units = GameServices::GetService<Core::Units::IBoardUnitsService>();
  if (!stateService) throw std::logic_error("The pause button needs the gameplay state service");
  if (!units) throw std::logic_error("The pause button needs the board-units service");
  PauseGameplayButtonView* view = self.Get();
  view->states = stateService;
  view->boardUnits = units;
  view->stateSubscription = stateService->OnStateChanged.Add(
      [view](GameStateNames state, const std::shared_ptr<IGameState>& gameState) { view->AdjustToCurrentState(state, gameState); });
  units->OnUnitDeregistered().Add(view, &PauseGameplayButtonView::BoardUnitServiceOnOnUnitDeregistered);
  // The event reports only later changes, so the state already running is applied by hand; the
  // null state object makes AdjustToCurrentState look it up by name.
  view->AdjustToCurrentState(stateService->CurrentState(), nullptr);
}

void PauseGameplayButtonView::AdjustToCurrentState(GameStateNames stateName, const std::shared_ptr<IGameState>& gameState) {
  std::shared_ptr<IGameState> state = gameState;
  if (!state) {
    auto service = states.lock();
    if (service) service->TryGetGameState(stateName, state);
  }
  ShowAvailability(GameplayPause::IsPauseAvailable(state.get()));
}

// While the game cannot be paused the button also looks it (faded like the card screens'
// buttons), so a player does not tap it in vain.
void PauseGameplayButtonView::ShowAvailability(bool available) {
  wrapper->SetInteractable(available);
  View::Inventory::SetButtonInteractivity(button.Get(), available);
}

void PauseGameplayButtonView::BoardUnitServiceOnOnUnitDeregistered(Core::Units::BoardUnit* bUnit) {
  auto units = boardUnits.lock();
  if (!bUnit || !units) return;
  // Acts only when the leaving unit's team has none left. This path never switches the button on
  // again; that is left to AdjustToCurrentState at the next state change.
  if (!units->AreThereUnitsFromTeam(bUnit->team())) ShowAvailability(false);
}

// False until Awake has built the wrapper.
bool PauseGameplayButtonView::IsButtonInteractable() const { return wrapper && wrapper->Interactable(); }

void PauseGameplayButtonView::OnDestroy() {
  // The subscription is still empty if the view is destroyed while FollowGameplay waits for the
  // services, so both it and the service are tested.
  if (auto service = states.lock(); service && stateSubscription) service->OnStateChanged.Remove(*stateSubscription);
  stateSubscription.reset();
  if (auto units = boardUnits.lock()) units->OnUnitDeregistered().Remove(this, &PauseGameplayButtonView::BoardUnitServiceOnOnUnitDeregistered);
}

}  // namespace Vantorel::View::Settings
