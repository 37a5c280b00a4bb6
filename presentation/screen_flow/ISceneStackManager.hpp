/*
 * Declares how callers register screen configurations and then move through screens and popups by
 * name. Registration and queries answer directly, while pushes, pops, removals and reloads return
 * a task to await, because their work may finish later. Popups can also be reached by index.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"
#include "presentation/screen_flow/SceneStackManagerConfig.hpp"
#include "presentation/screen_flow/StackableScreenConfig.hpp"

namespace BrannicGames::ScreenFlow {

using ScreenConfigPtr = std::shared_ptr<const StackableScreenConfig>;

// The screens and popups as stacks of bundled scenes. Every awaitable completes on the main
// thread; refusals fail it with a ScreenFlowWarningException.
class ISceneStackManager {
 public:
  virtual ~ISceneStackManager() = default;

  virtual Engine::Event<>& OnUnloadingLoadingScene() = 0;
  virtual void RegisterScreen(ScreenConfigPtr config) = 0;
  virtual void UnregisterScreen(const std::string& screenName) = 0;
  // Returned by reference, as is the list of open screens, so a caller that needs the list to stay
  // fixed across a push or pop should copy it.
  virtual const std::vector<ScreenConfigPtr>& GetOpenPopups() const = 0;
  virtual const std::vector<ScreenConfigPtr>& GetOpenScreen() const = 0;
  // The name is taken by value, so an implementation that suspends does not depend on the caller's
  // string.
  virtual Engine::Task<void> PushScreen(std::string screenName) = 0;
  virtual Engine::Task<void> PopScreen() = 0;
  virtual std::string GetCurrentScreenName() = 0;
  // Empty before the first PushScreen.
  virtual const std::optional<std::string>& GetPreviousScreenName() const = 0;
  virtual ScreenConfigPtr GetScreenDescription(const std::string& screenName) const = 0;
  // Returns a list of its own, which later pushes and pops do not alter.
  virtual std::vector<ScreenConfigPtr> GetCurrentOpenScreens() const = 0;
  virtual Engine::Task<void> PushPopup(std::string popupName) = 0;
  virtual Engine::Task<void> PopPopup() = 0;
  virtual Engine::Task<void> RemovePopupAtIndex(int index) = 0;
  virtual int GetPopupCount() const = 0;
  virtual std::string GetPopupNameAtIndex(int index) const = 0;
  // Empty when no popup is open.
  virtual std::optional<std::string> GetTopPopupName() const = 0;
  virtual Engine::Task<bool> GetScreenClosePromise(const std::string& screenName) = 0;
  virtual bool IsInTransition() const = 0;
  virtual Engine::Task<void> ReloadScreen() = 0;
  virtual std::shared_ptr<const SceneStackManagerConfig> GetManagerConfig() const = 0;
  virtual void LockStack(const void* key) = 0;
  virtual void UnlockStack(const void* key) = 0;
};

}  // namespace BrannicGames::ScreenFlow
