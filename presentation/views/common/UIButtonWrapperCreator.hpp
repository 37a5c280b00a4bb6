#pragma once

#include <functional>
#include <memory>
#include <string>

#include "presentation/views/common/UIButtonWrapper.hpp"

namespace Vantorel::View::Common {

// Wrapped buttons that open or close screens and popups, through the screen flow or, for the
// hub's panels, the hub's sub-screen switcher. The screen-flow forms stay off while a screen
// transition runs. Which way a button opens is decided when it is set up, not when it is tapped.
class UIButtonWrapperCreator {
 public:
  using Callback = std::function<void()>;

  static std::shared_ptr<UIButtonWrapper> SetupOpenSceneButton(Engine::Button* uiButton, const std::string& sceneName,
                                                               Callback onClickCallbackBeforeTransition = {},
                                                               Callback onClickCallbackAfterTransition = {});
  static std::shared_ptr<UIButtonWrapper> SetupOpenSceneButtonQVScreenFlow(Engine::Button* uiButton,
                                                                           const std::string& sceneName,
                                                                           Callback onClickCallbackBeforeTransition = {},
                                                                           Callback onClickCallbackAfterTransition = {});
  static std::shared_ptr<UIButtonWrapper> SetupOpenSceneButtonHubSubScreensController(
      Engine::Button* uiButton, const std::string& sceneName, Callback onClickCallbackBeforeTransition = {},
      Callback onClickCallbackAfterTransition = {});
  // Without a name it closes the top popup, with one that popup.
  static std::shared_ptr<UIButtonWrapper> SetupCloseSceneButton(Engine::Button* uiButton, const std::string& sceneName = {},
                                                                Callback onClickCallbackAfterTransition = {});
  // Closes the top popup; once that transition has ended runs the callback and opens the screen.
  static std::shared_ptr<UIButtonWrapper> SetupClosePopupAndOpenScreenButton(Engine::Button* uiButton,
                                                                             const std::string& screenToOpen,
                                                                             Callback onClickCallbackBeforeTransition = {});

  // Calls the callback (when given) once no screen transition runs, checked once per frame.
  static void CallAfterSceneTransition(Callback callback);

 private:
  static bool NoScreenTransition();
  static bool IsHubSubScreenAvailable(const std::string& name);
};

}  // namespace Vantorel::View::Common
