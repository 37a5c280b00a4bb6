#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/async/TaskCompletionSource.hpp"
#include "presentation/screen_flow/BundleResourcesProvider.hpp"
#include "presentation/screen_flow/ISceneStackManager.hpp"
#include "presentation/screen_flow/ObjectLock.hpp"

namespace BrannicGames::ScreenFlow {

// A stack of screens and, over the top screen, a stack of popups, opened and closed by loading
// and unloading their scenes through the bundle loader. A change of full screen shows the
// loading scene and holds the stack lock; a push or pop while the lock is held is refused, not
// queued. Main thread only.
class SceneStackManager final : public ISceneStackManager {
 public:
  static constexpr const char* ConfigsAssetBundle = "qv-screen-flow-configs-bundle";

  // Registers every screen configuration of the configs bundle in the order it gives them and
  // keeps its first manager configuration. Throws when a name is registered twice.
  SceneStackManager(AssetBundleSimplified::BundleResourcesProvider& bundles, Engine::SceneManager& scenes);

  Engine::Event<>& OnUnloadingLoadingScene() override { return onUnloadingLoadingScene; }
  void RegisterScreen(ScreenConfigPtr config) override;
  void UnregisterScreen(const std::string& screenName) override;
  const std::vector<ScreenConfigPtr>& GetOpenPopups() const override { return popupStack; }
  const std::vector<ScreenConfigPtr>& GetOpenScreen() const override { return screenStack; }
  Engine::Task<void> PushScreen(std::string screenName) override;
  Engine::Task<void> PopScreen() override;
  std::string GetCurrentScreenName() override;
  const std::optional<std::string>& GetPreviousScreenName() const override { return previousScreen; }
  ScreenConfigPtr GetScreenDescription(const std::string& screenName) const override;
  std::vector<ScreenConfigPtr> GetCurrentOpenScreens() const override;
  Engine::Task<void> PushPopup(std::string popupName) override;
  Engine::Task<void> PopPopup() override { return RemovePopupAtIndex(GetPopupCount() - 1); }
  Engine::Task<void> RemovePopupAtIndex(int index) override;
  int GetPopupCount() const override { return static_cast<int>(popupStack.size()); }
  std::string GetPopupNameAtIndex(int index) const override;
  std::optional<std::string> GetTopPopupName() const override;
  Engine::Task<bool> GetScreenClosePromise(const std::string& screenName) override;
  bool IsInTransition() const override { return sceneStackLocks.IsLocked(); }
  Engine::Task<void> ReloadScreen() override;
  std::shared_ptr<const SceneStackManagerConfig> GetManagerConfig() const override { return ManagerConfig; }
  void LockStack(const void* key) override { sceneStackLocks.LockWith(key); }
  void UnlockStack(const void* key) override { sceneStackLocks.UnlockWith(key); }

  const std::vector<ScreenConfigPtr>& ScreenDescriptions() const { return screenDescriptions; }
  // Scene names loaded through the stack and not yet unloaded.
  std::vector<std::string> LoadedSceneNames() const;

 private:
  [[noreturn]] static void Refuse(const std::string& text);

  Engine::Task<void> LoadScene(BundledSceneWeakReference sceneRef, Engine::LoadSceneMode mode);
  Engine::Task<void> UnloadScene(BundledSceneWeakReference sceneRef);
  Engine::Task<void> InstantiateScenes(ScreenConfigPtr screen);
  Engine::Task<void> ClearScreens(ScreenConfigPtr screen);
  void ClearScreens(const std::vector<ScreenConfigPtr>& screens);
  void UnloadBundlesForScenes(const std::vector<ScreenConfigPtr>& screens);
  Engine::Task<void> LoadLoadingScene();
  Engine::Task<void> UnloadLoadingScene();
  void OnFinishTransition();
  // After a failed transition: takes the loading scene away when it is still shown.
  Engine::Task<void> HideLoadingSceneAfterFailure();

  // Holds the stack lock with a key of its own while the steps run; `reportClosed` completes the
  // close promises of what they closed.
  Engine::Task<void> RunTransition(std::function<Engine::Task<void>()> steps, bool reportClosed);
  Engine::Task<void> PushScreenSteps(std::string screenName);
  Engine::Task<void> PushFullScreenFlow(ScreenConfigPtr screen);
  Engine::Task<void> PushPopupFlow(ScreenConfigPtr popup);
  // Closes the top screen and every popup, then opens the screen then on top; `drop` takes the
  // top screen off first.
  Engine::Task<void> ReplaceTopScreen(bool drop);

  AssetBundleSimplified::BundleResourcesProvider& bundles;
  Engine::SceneManager& scenes;
  std::vector<ScreenConfigPtr> screenDescriptions;
  std::vector<ScreenConfigPtr> screenStack;
  std::vector<ScreenConfigPtr> popupStack;
  std::vector<std::string> screensClosedCache;
  std::map<std::string, Engine::TaskCompletionSource<bool>> screenCloseTaskCache;
  std::shared_ptr<const SceneStackManagerConfig> ManagerConfig;
  ObjectLock::ObjectLock sceneStackLocks;
  std::optional<std::string> previousScreen;
  std::unordered_map<std::string, std::shared_ptr<AssetBundleSimplified::SceneLoadRequest>> SceneLoadRequests;
  Engine::Event<> onUnloadingLoadingScene;
};

}  // namespace BrannicGames::ScreenFlow
