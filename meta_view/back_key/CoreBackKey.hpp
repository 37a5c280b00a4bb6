#pragma once

#include <memory>

#include "platform/async/Task.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"

namespace Vantorel::View::CoreBackKey {

// The root action of the back key, run whenever no screen or popup has put its own back action
// over it. It decides by the current screen: in the hub it closes the top popup or goes back
// from a secondary panel to the hub's own panel; in the battle it opens the pause popup where
// pausing is allowed; anywhere else nothing happens (the back key never quits the game).
// Stateless: every press decides anew from the screen flow, the hub's panel and the gameplay
// state.
class CoreBackKey {
 public:
  // Runs the decision as a task nobody awaits; its failures reach the engine's log.
  static void BackButtonPressed();

  static constexpr const char* PausePopup = "PausePopup";

 private:
  static std::shared_ptr<BrannicGames::ScreenFlow::IScreenFlowController> ScreenFlowService();
  static Engine::Task<void> Decide();
  static Engine::Task<void> HubBackButtonPressed();
  static Engine::Task<void> GameplayBackButtonPressed();
  static Engine::Task<void> OpenPauseMenuPopup();
  // There is no exit popup: completes at once.
  static Engine::Task<void> OpenExitGamePopup();
};

}  // namespace Vantorel::View::CoreBackKey
