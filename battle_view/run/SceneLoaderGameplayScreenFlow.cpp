/*
 * Forwards each call unchanged to SceneLoaderScreenFlow and keeps no state of its own, so two of
 * these objects report the same transition. OpenScreen returns the flow's task itself, for the
 * caller to await.
 */
#include "battle_view/run/SceneLoaderGameplayScreenFlow.hpp"

#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"

namespace Vantorel {

using ScreenFlowExtensions::SceneLoaderScreenFlow;

Engine::Task<void> SceneLoaderGameplayScreenFlow::OpenScreen(std::string screenName, bool isPopup) {
  return SceneLoaderScreenFlow::OpenScreen(std::move(screenName), isPopup);
}

void SceneLoaderGameplayScreenFlow::CloseScreen(const std::string& screenName, bool isPopup) {
  SceneLoaderScreenFlow::CloseScreen(screenName, isPopup);
}

bool SceneLoaderGameplayScreenFlow::IsScreenTransitioning() const { return SceneLoaderScreenFlow::IsScreenTransitioning(); }

}  // namespace Vantorel
