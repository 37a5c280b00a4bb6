/*
 * Decides what autoplay presses around the hub and when. The settled checks ask the screen flow
 * afresh at each call, and the press helpers hand them to AutoPlayPress as conditions to wait on.
 * The two given-up flags are static, so they are shared by every panel and last until a stage can
 * be pressed.
 */
#include "meta_view/hub/HubAutoPlay.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/hub/HubSubScreenNames.hpp"
#include "meta_view/hub/HubSubScreensController.hpp"
#include "meta_view/hub/MetaAutoPlayChoices.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "presentation/views/common/AutoPlayPress.hpp"

namespace Vantorel::View::HUB {

using BrannicGames::ScreenFlow::IScreenFlowController;
using ServiceLocator::GameServices;

bool HubAutoPlay::AreScreensSettled() {
  auto flow = GameServices::GetService<IScreenFlowController>();
  // With no screen flow there is nothing to wait for, so this is true; IsPanelSettled is false
  // then, as it cannot tell which panel is shown.
  return !flow || (flow->GetPopupCount() == 0 && !flow->IsInTransition());
}

bool HubAutoPlay::IsPanelSettled(std::string_view panel) {
  auto flow = GameServices::GetService<IScreenFlowController>();
  if (!flow || flow->GetPopupCount() != 0 || flow->IsInTransition()) return false;
  if (flow->GetCurrentScreenName() != HubSubScreenNames::Hub) return false;
  const auto shown = HubSubScreensController::GetCurrentScreen();
  return shown && *shown == panel;
}

bool HubAutoPlay::IsErrandLeft(Errand errand) {
  switch (errand) {
    case Errand::OpenGacha:
      return !gaveUpGacha_ && MetaAutoPlayChoices::CanOpenABoxWithTokens();
    case Errand::ImproveDeck:
      return !gaveUpCards_ && (MetaAutoPlayChoices::CardToEquip() || MetaAutoPlayChoices::NextDeckCardToUpgrade());
  }
  return false;
}

void HubAutoPlay::GiveUpErrand(Errand errand) { (errand == Errand::OpenGacha ? gaveUpGacha_ : gaveUpCards_) = true; }

void HubAutoPlay::ForgetGivenUpErrands() {
  gaveUpGacha_ = false;
  gaveUpCards_ = false;
}

void HubAutoPlay::PressWhenScreensSettled(Engine::Button* button) {
  Common::AutoPlayPress::PressWhenReady(button, [] { return AreScreensSettled(); });
}

void HubAutoPlay::PressStageOrGoBackForErrands(Engine::Button* stage, Engine::Button* back) {
  if (!stage) return;
  const Engine::Ref<Engine::Button> stageRef(stage);
  const Engine::Ref<Engine::Button> backRef(back);
  // The choice is made when the press is due, so an errand finished or given up meanwhile counts.
  // An empty stageRef counts as ready, which ends the wait.
  Common::AutoPlayPress::PressChosenWhenReady(
      [stageRef, backRef]() -> Engine::Button* {
        // After a stage the list shows again at once; the errands come first, from the hub.
        if (IsAnyErrandLeft() && Common::AutoPlayPress::IsPressable(backRef.Get())) return backRef.Get();
        // With gacha given up and no card to improve, the stage is chosen and both flags drop, so
        // both errands are tried again after it.
        if (Common::AutoPlayPress::IsPressable(stageRef.Get())) ForgetGivenUpErrands();
        return stageRef.Get();
      },
      [stageRef] { return !stageRef || AreScreensSettled(); });
}

}  // namespace Vantorel::View::HUB
