#include "presentation/screen_flow/SceneStackManager.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/async/Async.hpp"
#include "platform/log/Log.hpp"
#include "presentation/screen_flow/ScreenFlowWarningException.hpp"

namespace BrannicGames::ScreenFlow {

namespace {

// A fresh key per transition: only that transition may release what it took.
struct TransitionKey {
  char unused = 0;
};

}  // namespace

SceneStackManager::SceneStackManager(AssetBundleSimplified::BundleResourcesProvider& bundles,
                                     Engine::SceneManager& scenes)
    : bundles(bundles), scenes(scenes) {
  for (auto& config : bundles.LoadAllAssets<StackableScreenConfig>(ConfigsAssetBundle)) RegisterScreen(config);
  auto managerConfigs = bundles.LoadAllAssets<SceneStackManagerConfig>(ConfigsAssetBundle);
  if (managerConfigs.empty()) {
    throw std::logic_error(std::string("The bundle ") + ConfigsAssetBundle + " holds no SceneStackManagerConfig");
  }
  ManagerConfig = managerConfigs.front();
}

void SceneStackManager::Refuse(const std::string& text) {
  Engine::Log::Error(text);
  throw ScreenFlowWarningException(text);
}

void SceneStackManager::RegisterScreen(ScreenConfigPtr config) {
  for (const auto& registered : screenDescriptions) {
    if (registered->ScreenName == config->ScreenName) {
      Refuse("Trying to RegisterScreen with name " + config->name() + " (StackableScreenConfig) more than once");
    }
  }
  screenDescriptions.push_back(std::move(config));
}

void SceneStackManager::UnregisterScreen(const std::string& screenName) {
  auto found = std::find_if(screenDescriptions.begin(), screenDescriptions.end(),
                            [&](const ScreenConfigPtr& config) { return config->ScreenName == screenName; });
  if (found == screenDescriptions.end()) Refuse("Trying to deregister not registered screen " + screenName);
  screenDescriptions.erase(found);
}

ScreenConfigPtr SceneStackManager::GetScreenDescription(const std::string& screenName) const {
  for (const auto& config : screenDescriptions) {
    if (config->ScreenName == screenName) return config;
  }
  Refuse("Screen config for key: [" + screenName + "] not found");
}

std::string SceneStackManager::GetCurrentScreenName() {
  if (screenStack.empty()) {
    // Nothing pushed yet: the screen is whichever configuration holds the active scene.
    const std::string active = scenes.GetActiveScene().IsValid() ? scenes.GetActiveScene().name() : "";
    for (const auto& config : screenDescriptions) {
      bool holds = std::any_of(config->Scenes.begin(), config->Scenes.end(),
                               [&](const BundledSceneWeakReference& scene) { return scene.SceneName == active; });
      if (holds) screenStack.push_back(config);
    }
  }
  return screenStack.empty() ? std::string() : screenStack.back()->ScreenName;
}

std::vector<ScreenConfigPtr> SceneStackManager::GetCurrentOpenScreens() const {
  std::vector<ScreenConfigPtr> open;
  if (!screenStack.empty()) open.push_back(screenStack.back());
  for (const auto& popup : popupStack) {
    if (std::find(open.begin(), open.end(), popup) == open.end()) open.push_back(popup);
  }
  return open;
}

std::string SceneStackManager::GetPopupNameAtIndex(int index) const {
  return popupStack.at(static_cast<size_t>(index))->ScreenName;
}

std::optional<std::string> SceneStackManager::GetTopPopupName() const {
  if (popupStack.empty()) return std::nullopt;
  return popupStack.back()->ScreenName;
}

std::vector<std::string> SceneStackManager::LoadedSceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, request] : SceneLoadRequests) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

Engine::Task<bool> SceneStackManager::GetScreenClosePromise(const std::string& screenName) {
  return screenCloseTaskCache[screenName].GetTask();
}

// ---- scene primitives ----

Engine::Task<void> SceneStackManager::LoadScene(BundledSceneWeakReference sceneRef, Engine::LoadSceneMode mode) {
  // Refused before the load starts: a scene is loaded once at a time, and a second copy must
  // not appear when the refusal comes.
  if (SceneLoadRequests.count(sceneRef.SceneName)) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " + sceneRef.SceneName);
  }
  // The wait does not hold the request: the request's completion holds this wait, and the game
  // torn down in the middle of the load would leave the two holding each other. The stack's
  // table and the load itself keep the request while it runs.
  std::weak_ptr<AssetBundleSimplified::SceneLoadRequest> request;
  Engine::Task<void> loaded;
  {
    auto started = bundles.LoadScene(sceneRef.BundleName, sceneRef.SceneName, mode);
    SceneLoadRequests.emplace(sceneRef.SceneName, started);
    request = started;
    loaded = started->Completion();
  }
  std::exception_ptr failure;
  try {
    co_await loaded;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // A scene that did not load is not loaded: a later transition may ask for it again.
    auto entry = SceneLoadRequests.find(sceneRef.SceneName);
    if (entry != SceneLoadRequests.end() && entry->second == request.lock()) SceneLoadRequests.erase(entry);
    std::rethrow_exception(failure);
  }
}

Engine::Task<void> SceneStackManager::UnloadScene(BundledSceneWeakReference sceneRef) {
  SceneLoadRequests.erase(sceneRef.SceneName);
  Engine::Task<void> unload = bundles.UnloadScene(sceneRef.BundleName, sceneRef.SceneName);
  if (!unload.IsValid()) throw std::runtime_error("Unable to unload scene '" + sceneRef.SceneName + "': it is not loaded");
  co_await unload;
}

Engine::Task<void> SceneStackManager::InstantiateScenes(ScreenConfigPtr screen) {
  if (screen->Scenes.empty()) {
    const std::string text = "Screen: " + screen->ScreenName + ", dont have any scene configured";
    Engine::Log::Error(text);
    throw ScreenFlowWarningException(text);
  }
  for (const auto& scene : screen->Scenes) {
    Engine::Task<void> loaded = LoadScene(scene, Engine::LoadSceneMode::Additive);
    co_await loaded;
  }
  if (!screen->IsPopup) scenes.SetActiveScene(scenes.GetSceneByName(screen->Scenes.front().SceneName));
}

Engine::Task<void> SceneStackManager::ClearScreens(ScreenConfigPtr screen) {
  std::vector<Engine::Task<void>> unloads;
  for (const auto& scene : screen->Scenes) unloads.push_back(UnloadScene(scene));
  screensClosedCache.push_back(screen->ScreenName);
  co_await Engine::Async::WhenAll(std::move(unloads));
}

void SceneStackManager::ClearScreens(const std::vector<ScreenConfigPtr>& screens) {
  for (const auto& screen : screens) {
    // Nobody waits for the old scenes. After a single-mode loading scene they are already gone
    // and their unloads fail; that is expected, so the failure is taken as seen, not reported.
    Engine::Task<void> cleared = ClearScreens(screen);
    cleared.ContinueWith([cleared] { (void)cleared.Exception(); });
  }
}

void SceneStackManager::UnloadBundlesForScenes(const std::vector<ScreenConfigPtr>& screens) {
  for (const auto& screen : screens) {
    for (const auto& scene : screen->Scenes) bundles.UnloadBundle(scene.BundleName);
  }
}

Engine::Task<void> SceneStackManager::LoadLoadingScene() {
  if (ManagerConfig->IsLoadingSceneAnimated) {
    Engine::Task<void> loaded = LoadScene(ManagerConfig->loadingScene, Engine::LoadSceneMode::Additive);
    co_await loaded;
    co_await Engine::Async::Delay(ManagerConfig->DelayAfterLoading, Engine::TimeDomain::Realtime);
  } else {
    Engine::Task<void> loaded = LoadScene(ManagerConfig->loadingScene, Engine::LoadSceneMode::Single);
    co_await loaded;
  }
}

Engine::Task<void> SceneStackManager::UnloadLoadingScene() {
  if (ManagerConfig->IsLoadingSceneAnimated) {
    onUnloadingLoadingScene.Invoke();
    co_await Engine::Async::Delay(ManagerConfig->DelayBeforeUnloading, Engine::TimeDomain::Realtime);
  }
  Engine::Task<void> unloaded = UnloadScene(ManagerConfig->loadingScene);
  co_await unloaded;
}

Engine::Task<void> SceneStackManager::HideLoadingSceneAfterFailure() {
  if (!SceneLoadRequests.count(ManagerConfig->loadingScene.SceneName)) co_return;
  // Left over, the loading scene would stay in front and the next transition could not load it.
  Engine::Task<void> unloaded = UnloadScene(ManagerConfig->loadingScene);
  try {
    co_await unloaded;
  } catch (const std::exception& error) {
    Engine::Log::Exception(error);
  }
}

void SceneStackManager::OnFinishTransition() {
  std::vector<std::string> closed = std::move(screensClosedCache);
  screensClosedCache.clear();
  for (const auto& name : closed) {
    auto pending = screenCloseTaskCache.find(name);
    if (pending == screenCloseTaskCache.end()) continue;
    Engine::TaskCompletionSource<bool> promise = pending->second;
    screenCloseTaskCache.erase(pending);
    promise.SetResult(true);
  }
}

// ---- transitions ----

Engine::Task<void> SceneStackManager::RunTransition(std::function<Engine::Task<void>()> steps,
                                                    bool reportClosed) {
  TransitionKey key;
  sceneStackLocks.LockWith(&key);
  // Whatever fails midway, the loading scene goes and the lock is released, so the next
  // transition works.
  std::exception_ptr failure;
  try {
    Engine::Task<void> running = steps();
    co_await running;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    Engine::Task<void> hidden = HideLoadingSceneAfterFailure();
    co_await hidden;
  }
  sceneStackLocks.UnlockWith(&key);
  if (reportClosed) OnFinishTransition();
  if (failure) std::rethrow_exception(failure);
}

Engine::Task<void> SceneStackManager::PushScreen(std::string screenName) {
  if (sceneStackLocks.IsLocked()) Refuse("Trying to call PushScreen while in Transition");
  Engine::Task<void> pushed = RunTransition([this, screenName] { return PushScreenSteps(screenName); }, true);
  co_await pushed;
}

Engine::Task<void> SceneStackManager::PushScreenSteps(std::string screenName) {
  previousScreen = GetCurrentScreenName();
  ScreenConfigPtr config = GetScreenDescription(screenName);
  if (config->IsPopup) {
    Engine::Task<void> opened = PushPopupFlow(config);
    co_await opened;
  } else if (screenStack.empty() || config->ScreenName != GetCurrentScreenName()) {
    Engine::Task<void> opened = PushFullScreenFlow(config);
    co_await opened;
  }
}

Engine::Task<void> SceneStackManager::PushFullScreenFlow(ScreenConfigPtr screen) {
  std::vector<ScreenConfigPtr> closing = GetCurrentOpenScreens();
  popupStack.clear();
  if (screen->IsRoot) screenStack.clear();
  screenStack.push_back(screen);
  Engine::Task<void> loadingShown = LoadLoadingScene();
  co_await loadingShown;
  UnloadBundlesForScenes(closing);
  ClearScreens(closing);
  Engine::Task<void> opened = InstantiateScenes(screen);
  co_await opened;
  Engine::Task<void> loadingHidden = UnloadLoadingScene();
  co_await loadingHidden;
}

Engine::Task<void> SceneStackManager::PushPopupFlow(ScreenConfigPtr popup) {
  bool open = std::find(popupStack.begin(), popupStack.end(), popup) != popupStack.end();
  if (open && !popup->AllowStackOverSelf) co_return;
  popupStack.push_back(popup);
  // A popup whose scenes did not load (its scene is already loaded, for one stacked over
  // itself) is taken off again, so no entry without scenes stays on the stack.
  std::exception_ptr failure;
  try {
    Engine::Task<void> opened = InstantiateScenes(popup);
    co_await opened;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    auto entry = std::find(popupStack.rbegin(), popupStack.rend(), popup);
    if (entry != popupStack.rend()) popupStack.erase(std::next(entry).base());
    std::rethrow_exception(failure);
  }
}

Engine::Task<void> SceneStackManager::PushPopup(std::string popupName) {
  if (sceneStackLocks.IsLocked()) Refuse("Trying to call PushPopup while in Transition");
  ScreenConfigPtr config = GetScreenDescription(popupName);
  if (!config->IsPopup) Refuse("Trying to use PushPopup with non-popup screen");
  Engine::Task<void> opened = PushPopupFlow(config);
  co_await opened;
}

Engine::Task<void> SceneStackManager::RemovePopupAtIndex(int index) {
  if (sceneStackLocks.IsLocked()) Refuse("Trying to call PopTopPopup while in Transition");
  if (index < 0 || index >= GetPopupCount()) {
    throw std::out_of_range("No popup at index " + std::to_string(index) + " of " + std::to_string(GetPopupCount()));
  }
  ScreenConfigPtr entry = popupStack[static_cast<size_t>(index)];
  popupStack.erase(popupStack.begin() + index);
  Engine::Task<void> cleared = ClearScreens(entry);
  co_await cleared;
  OnFinishTransition();
}

Engine::Task<void> SceneStackManager::ReplaceTopScreen(bool drop) {
  // Refused before anything changes: there must be a screen to show afterwards.
  if (screenStack.size() < (drop ? 2u : 1u)) {
    throw std::logic_error(drop ? "PopScreen needs a screen below the top one" : "ReloadScreen needs an open screen");
  }
  Engine::Task<void> loadingShown = LoadLoadingScene();
  co_await loadingShown;
  std::vector<ScreenConfigPtr> closing = GetCurrentOpenScreens();
  UnloadBundlesForScenes(closing);
  ClearScreens(closing);
  // The popups' scenes are going: their entries go with them, as a push of a screen does, so
  // a later push of one of them opens it again instead of finding it open.
  popupStack.clear();
  if (drop) screenStack.pop_back();
  Engine::Task<void> opened = InstantiateScenes(screenStack.back());
  co_await opened;
  Engine::Task<void> loadingHidden = UnloadLoadingScene();
  co_await loadingHidden;
}

Engine::Task<void> SceneStackManager::PopScreen() {
  if (sceneStackLocks.IsLocked()) Refuse("Trying to call PopScreen while in Transition");
  Engine::Task<void> popped = RunTransition([this] { return ReplaceTopScreen(true); }, true);
  co_await popped;
}

Engine::Task<void> SceneStackManager::ReloadScreen() {
  if (sceneStackLocks.IsLocked()) Refuse("Trying to call PopScreen while in Transition");
  // The entries it closes stay recorded: their promises complete with the next transition.
  Engine::Task<void> reloaded = RunTransition([this] { return ReplaceTopScreen(false); }, false);
  co_await reloaded;
}

}  // namespace BrannicGames::ScreenFlow
