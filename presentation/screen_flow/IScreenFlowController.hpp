/*
 * Abstract face of the screen flow: callers push and pop screens and popups by name, and
 * SceneLoaderScreenFlow reaches it through the service locator. Opening and closing return tasks,
 * so a caller can await the end or let the work run on, and poll IsInTransition meanwhile. Locks
 * and back-key actions come in pairs, with the key or action handed in again to undo the first
 * call.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"
#include "presentation/screen_flow/BackKeyAction.hpp"
#include "presentation/screen_flow/ISceneStackManager.hpp"

namespace BrannicGames::ScreenFlow {

// How the game opens and closes screens and popups and answers the back key.
class IScreenFlowController {
 public:
  virtual ~IScreenFlowController() = default;

  virtual Engine::Event<>& OnUnloadingLoadingScene() = 0;
  virtual Engine::Event<const ScreenConfigPtr&>& OnScreenPush() = 0;
  virtual Engine::Event<const ScreenConfigPtr&>& OnPopupPush() = 0;
  virtual Engine::Event<>& OnScreenPop() = 0;
  virtual Engine::Event<>& OnPopupPop() = 0;

  virtual void LogOpenedPopups() const = 0;
  // Not const, unlike the name getters below: SceneStackManager's version fills an empty stack
  // from the active scene when asked.
  virtual std::string GetCurrentScreenName() = 0;
  virtual std::optional<std::string> GetPreviousScreenName() const = 0;
  virtual std::optional<std::string> GetTopPopupName() const = 0;
  // Indexes run from 0 to GetPopupCount() - 1, so two popups are 0 and 1.
  virtual std::string GetPopupNameAtIndex(int index) const = 0;
  virtual int GetPopupCount() const = 0;
  virtual std::vector<ScreenConfigPtr> GetCurrentOpenScreens() const = 0;
  virtual Engine::Task<void> PushPopup(std::string popupName) = 0;
  virtual Engine::Task<void> PopTopPopup() = 0;
  virtual Engine::Task<void> RemovePopupAtIndex(int index) = 0;
  virtual Engine::Task<void> PushScreen(std::string screenName) = 0;
  virtual Engine::Task<void> PopScreen() = 0;
  virtual void RegisterScreen(ScreenConfigPtr config) = 0;
  virtual void UnregisterScreen(const std::string& screenName) = 0;
  virtual bool IsBackButtonLocked() const = 0;
  virtual void LockBackButton(const void* key) = 0;
  virtual void UnlockBackButton(const void* key) = 0;
  virtual void PushBackButtonAction(Vantorel::BackKeyAction action) = 0;
  virtual void PopBackButtonAction(const Vantorel::BackKeyAction& action) = 0;
  virtual void CallBackKeyAction() = 0;
  virtual Engine::Task<bool> GetScreenClosePromise(const std::string& screenName) = 0;
  virtual bool IsInTransition() const = 0;
  virtual Engine::Task<void> ReloadScreen() = 0;
  // A reference, unlike GetCurrentOpenScreens: copy it to keep a snapshot across a push or pop.
  virtual const std::vector<ScreenConfigPtr>& GetScreenConfigsHistory() const = 0;
  virtual std::shared_ptr<const SceneStackManagerConfig> GetManagerConfig() const = 0;
  virtual void LockScreenFlow(const void* key) = 0;
  virtual void UnlockScreenFlow(const void* key) = 0;
  virtual bool IsFlowLocked() const = 0;
};

}  // namespace BrannicGames::ScreenFlow
