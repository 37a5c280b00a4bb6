/*
 * Links popups to the screen flow: opening waits for running transitions, and closing does nothing
 * when there is no screen flow service.
 */
#include "meta_view/rewards/RewardPopupOpener.hpp"

#include "platform/async/Async.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"

namespace Vantorel::View::GenericRewards {

using ScreenFlowExtensions::SceneLoaderScreenFlow;

// The name is taken by value because the coroutine may outlast the caller's string while it waits.
Engine::Task<void> OpenPopupAfterTransitions(std::string popupName) {
  while (SceneLoaderScreenFlow::IsScreenTransitioning()) {
    Engine::Task<void> frame = Engine::Async::Yield();
    co_await frame;
  }
  Engine::Task<void> opened = SceneLoaderScreenFlow::OpenScreen(popupName, true);
  co_await opened;
}

void ClosePopupInScreenFlow(const std::string& popupName) {
  if (SceneLoaderScreenFlow::ScreenFlowService()) SceneLoaderScreenFlow::CloseScreen(popupName, true);
}

}  // namespace Vantorel::View::GenericRewards
