#pragma once

#include <memory>
#include <string>

#include "platform/async/Task.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"

namespace ScreenFlowExtensions {

// Opens and closes screens and popups by name. A name the hub maps to one of its panels goes
// to the hub's sub-screen switcher instead of the screen flow. Holds nothing: every call
// fetches the services. The calls that return nothing run on by themselves; their failures
// reach the log.
class SceneLoaderScreenFlow {
 public:
  // Null before start-up registered it.
  static std::shared_ptr<BrannicGames::ScreenFlow::IScreenFlowController> ScreenFlowService();

  static bool IsScreenTransitioning();
  // Before start-up has finished it only logs a warning and completes.
  static Engine::Task<void> OpenScreen(std::string sceneName, bool isPopup);
  static void CloseScreen(const std::string& sceneName, bool isPopup);
  static void CloseTopScreen(bool isPopup);
  static void ClosePopupAndLoadScreen(const std::string& sceneName);
  static bool IsScreenCurrentlyOpened(const std::string& screenName) { return GetCurrentScreen() == screenName; }
  static std::string GetCurrentScreen();
  static bool IsSceneEqual(const std::string& scene1, const std::string& scene2) { return scene1 == scene2; }
  static void ReloadIfGameIsOnSpecificScene(const std::string& sceneToCheck);

 private:
  static std::shared_ptr<BrannicGames::ScreenFlow::IScreenFlowController> RequireService();
  static Engine::Task<void> CloseScreenSteps(std::string sceneName, bool isPopup);
  static Engine::Task<void> CloseTopScreenSteps(bool isPopup);
  static Engine::Task<void> ClosePopupAndLoadScreenSteps(std::string sceneName);
};

}  // namespace ScreenFlowExtensions
