/*
 * Raises the battle screen's start and victory moments from game state changes. Start subscribes,
 * OnStateChanged picks the moment, and OnDestroy ends the subscription, whose handler captures
 * this.
 */
#include "battle_view/hud/StageProgressionHUDEvents.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void StageProgressionHUDEvents::Deserialize(const Engine::FieldReader& fields) {
  // The scene data fills the wired half of an event; its code listeners are separate and are not
  // read here.
  fields.Read("OnGameStart", OnGameStart.wired);
  fields.Read("OnRoomVictory", OnRoomVictory.wired);
  fields.Read("OnStageDefeat", OnStageDefeat.wired);
  fields.Read("OnStageVictory", OnStageVictory.wired);
}

void StageProgressionHUDEvents::Start() {
  states.Listen(this, [this](GameStateNames state, const std::shared_ptr<IGameState>&) { OnStateChanged(state); }).Forget();
}

void StageProgressionHUDEvents::OnDestroy() { states.Stop(); }

void StageProgressionHUDEvents::OnStateChanged(GameStateNames state) {
  if (state == GameStateNames::RoomSetup) {
    auto stageService = ServiceLocator::GameServices::GetService<IStageService>();
    // Set-up of a later room raises nothing, nor does a missing stage service.
    if (stageService && stageService->IsOnFirstRoom()) OnGameStart.Invoke();
  } else if (state == GameStateNames::StageVictory) {
    OnStageVictory.Invoke();
  }
}

}  // namespace Vantorel
