/*
 * Forwards opening, closing and transition queries to the registered screen flow, which is looked
 * up on each call. Opening or closing without a flow logs an error and does nothing else.
 */
#include "stages/run/GameplayScreens.hpp"

#include <memory>

#include "app_core/logger/GameLogTags.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "platform/async/Async.hpp"
#include "stages/run/IGameplayScreenFlow.hpp"
#include "stages/run/RunLog.hpp"

namespace Vantorel {
namespace {

std::shared_ptr<IGameplayScreenFlow> ScreenFlow(const std::string& screenName) {
  auto flow = ServiceLocator::GameServices::GetService<IGameplayScreenFlow>();
  if (!flow) {
    RunLog::Error(BrannicGames::GameLogTags::GAMESTATES,
                  "No gameplay screen flow is registered: " + screenName + " is not opened or closed");
  }
  return flow;
}

}  // namespace

// The name is taken by value because the coroutine can outlive the call: a reference could dangle
// once the caller of OpenAndForget() returns.
Engine::Task<void> GameplayScreens::Open(std::string screenName, bool isPopup) {
  auto flow = ScreenFlow(screenName);
  if (!flow) co_return;
  // The local flow pointer lives in the coroutine frame and keeps the service alive until the
  // screen has opened.
  co_await flow->OpenScreen(std::move(screenName), isPopup);
}

void GameplayScreens::OpenAndForget(const std::string& screenName, bool isPopup) {
  Engine::Async::Forget(Open(screenName, isPopup));
}

void GameplayScreens::Close(const std::string& screenName, bool isPopup) {
  if (auto flow = ScreenFlow(screenName)) flow->CloseScreen(screenName, isPopup);
}

// Skips ScreenFlow() so that asking without a registered flow answers false and logs no error.
bool GameplayScreens::IsScreenTransitioning() {
  auto flow = ServiceLocator::GameServices::GetService<IGameplayScreenFlow>();
  return flow && flow->IsScreenTransitioning();
}

}  // namespace Vantorel
