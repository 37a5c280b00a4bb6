/*
 * Loads scenes in two phases, first into memory with activation held, then activated, and keeps a
 * map from address to scene that Load fills and Unload empties. Separately, once the game services
 * are up, it follows the scene manager's loaded and unloaded events to keep a short history of
 * names, which it sends to analytics. Its coroutines can outlive the loader, so after an await
 * they check a shared flag before they touch a member.
 */
#include "presentation/screen_flow/AddressableSceneLoader.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/async/Async.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/log/Log.hpp"
#include "services/analytics/IAnalytics.hpp"

namespace Vantorel {

namespace {

Engine::SceneManager& Scenes() {
  Engine::SceneManager* scenes = Engine::SceneManager::Current();
  if (!scenes) throw std::logic_error("AddressableSceneLoader: no scene manager is running");
  return *scenes;
}

// A load under way stands at 0.9 while its activation is held, and is done when it completed.
bool LoadFinished(const Engine::SceneLoadOperation& operation) {
  return operation.isDone() || operation.progress() >= 0.9f;
}

}  // namespace

AddressableSceneLoader& AddressableSceneLoader::Instance() {
  Engine::SceneManager& scenes = Scenes();
  auto found = scenes.FindObjectsOfType<AddressableSceneLoader>(true);
  if (!found.empty()) return *found.front();
  Engine::GameObject* holder = scenes.CreateGameObject("AddressableSceneLoader");
  scenes.DontDestroyOnLoad(holder);
  return *holder->AddComponent<AddressableSceneLoader>();
}

void AddressableSceneLoader::Start() { Engine::Async::Forget(StartWatchingScenes()); }

// The flag is cleared before the early return, so coroutines still waiting see it even if the
// scenes were never watched. The scene manager may already be gone here, in which case there is
// nothing to unsubscribe from.
void AddressableSceneLoader::OnDestroy() {
  *alive_ = false;
  if (!watchingScenes_) return;
  if (Engine::SceneManager* scenes = Engine::SceneManager::Current()) {
    scenes->sceneLoaded.Remove(loadedSubscription_);
    scenes->sceneUnloaded.Remove(unloadedSubscription_);
  }
}

Engine::Task<void> AddressableSceneLoader::StartWatchingScenes() {
  // A local copy of the pointer: after the await the loader, and alive_ with it, may no longer
  // exist.
  std::shared_ptr<bool> alive = alive_;
  co_await ServiceLocator::GameServices::InitializationTask();
  if (!*alive) co_return;
  Engine::SceneManager& scenes = Scenes();
  loadedSubscription_ = scenes.sceneLoaded.Add(
      [this](const Engine::Scene& scene, Engine::LoadSceneMode) { OnSceneLoaded(scene.name()); });
  unloadedSubscription_ = scenes.sceneUnloaded.Add([this](const Engine::Scene& scene) { OnSceneUnloaded(scene.name()); });
  watchingScenes_ = true;
  Engine::Scene active = scenes.GetActiveScene();
  // The subscriptions report only later loads, so the scene already active is entered by hand as
  // the first of the history.
  if (active.IsValid()) OnSceneLoaded(active.name());
}

// Appends the name, trims the history and reports it. With A, B, C held, loading D leaves B, C, D
// and reports D as current, C as previous1 and B as previous2. Screens that do not exist yet are
// sent as empty strings.
void AddressableSceneLoader::OnSceneLoaded(const std::string& sceneName) {
  sceneHistory_.push_back(sceneName);
  if (sceneHistory_.size() > kHistoryLength) sceneHistory_.erase(sceneHistory_.begin());
  auto analytics = ServiceLocator::GameServices::GetService<BrannicGames::Analytics::IAnalytics>();
  if (!analytics) return;
  const size_t count = sceneHistory_.size();
  auto back = [&](size_t steps) { return steps < count ? sceneHistory_[count - 1 - steps] : std::string(); };
  analytics->SetScreen(back(0));
  analytics->SetUserProperty("current_screen", back(0));
  analytics->SetUserProperty("screen_previous1", back(1));
  analytics->SetUserProperty("screen_previous2", back(2));
}

// Removes the oldest entry with this name; a second one from a repeated load stays. Analytics
// hears of the change with the next load.
void AddressableSceneLoader::OnSceneUnloaded(const std::string& sceneName) {
  auto found = std::find(sceneHistory_.begin(), sceneHistory_.end(), sceneName);
  if (found != sceneHistory_.end()) sceneHistory_.erase(found);
}

bool AddressableSceneLoader::IsSceneLoaded(const std::string& addressableKey) const {
  return addressableScenesLoaded_.count(addressableKey) > 0;
}

Engine::Scene AddressableSceneLoader::LoadedScene(const std::string& addressableKey) const {
  auto found = addressableScenesLoaded_.find(addressableKey);
  return found == addressableScenesLoaded_.end() ? Engine::Scene() : found->second;
}

// Returns false early for a recorded address, a failed load or a loader destroyed while waiting.
// The parameters are taken by value because the coroutine uses them after the caller has moved on.
Engine::Task<bool> AddressableSceneLoader::Load(std::string addressableKey, Engine::LoadSceneMode loadSceneMode,
                                                bool activateAfterLoad, Progressors progressors, float delay) {
  if (IsSceneLoaded(addressableKey)) {
    Engine::Log::Error("Scene already loaded: " + addressableKey);
    co_return false;
  }
  // A single load replaces the scenes now open, so their records would point at scenes that are
  // gone.
  if (loadSceneMode == Engine::LoadSceneMode::Single) addressableScenesLoaded_.clear();
  std::shared_ptr<bool> alive = alive_;
  auto operation = Scenes().LoadSceneOperation(addressableKey, loadSceneMode);
  // Must come before the wait below: held at 0.9, the scene cannot appear until the delay has
  // passed and its address is recorded.
  operation->SetAllowSceneActivation(false);
  Engine::Async::Forget(WatchProgress(operation, std::move(progressors)));
  // Named first: a capturing temporary inside the awaited expression is not safe with GCC 12.
  std::function<bool()> loadFinished = [operation] { return LoadFinished(*operation); };
  Engine::Task<void> loading = Engine::Async::WaitUntil(loadFinished);
  co_await loading;
  if (!*alive) co_return false;
  // A held load has not built its scene yet: a scene that cannot be built fails on activation.
  // One the game's quit ended is no failure of the scene.
  if (operation->isDone() && operation->Completion().IsFaulted()) {
    if (!operation->Completion().IsCanceled()) Engine::Log::Error("Scene could not be loaded: " + addressableKey);
    co_return false;
  }
  // The scene is loaded but still held here, and not recorded, so IsSceneLoaded stays false for
  // it.
  if (!activateAfterLoad) co_return true;
  // Rounds down to whole milliseconds: 0.25 gives 250, while 0.0005 gives 0 and skips the wait.
  const int delayMilliseconds = static_cast<int>(std::floor(static_cast<double>(delay) * 1000.0));
  if (delayMilliseconds > 0) co_await Engine::Async::Delay(delayMilliseconds, Engine::TimeDomain::Scaled);
  if (!*alive) co_return false;
  // An invalid handle holds the place while the activation runs, so a second Load of the same
  // address is refused. The real scene replaces it below, or a failure erases it.
  addressableScenesLoaded_[addressableKey] = Engine::Scene();
  operation->SetAllowSceneActivation(true);
  Engine::Scene scene;
  try {
    Engine::Task<Engine::Scene> activation = operation->Completion();
    scene = co_await activation;
  } catch (const std::exception&) {
    // The map may be touched only while the loader lives. A cancelled load is dropped from it too,
    // but without an error in the log.
    if (*alive) {
      addressableScenesLoaded_.erase(addressableKey);
      if (!operation->Completion().IsCanceled()) Engine::Log::Error("Scene could not be loaded: " + addressableKey);
    }
    co_return false;
  }
  if (!*alive) co_return false;
  addressableScenesLoaded_[addressableKey] = scene;
  co_return true;
}

// Uses only its own parameters and no member, so it may go on after the loader is destroyed.
// Progress is read after each 100 ms wait, so a load that finishes during a wait is still reported
// once before the loop ends. One finished at the start leaves the progressors at 0.
Engine::Task<void> AddressableSceneLoader::WatchProgress(std::shared_ptr<Engine::SceneLoadOperation> operation,
                                                         Progressors progressors) {
  if (progressors.empty()) co_return;
  for (const auto& progressor : progressors) progressor->SetProgressAt(0.0f);
  while (!LoadFinished(*operation)) {
    co_await Engine::Async::Delay(100);
    for (const auto& progressor : progressors) progressor->PlayToProgress(operation->progress());
  }
}

Engine::Task<bool> AddressableSceneLoader::Unload(std::string addressableKey) {
  auto found = addressableScenesLoaded_.find(addressableKey);
  if (found == addressableScenesLoaded_.end()) {
    Engine::Log::Error("Scene is not loaded: " + addressableKey);
    co_return false;
  }
  std::shared_ptr<bool> alive = alive_;
  Engine::Task<void> unload = Scenes().UnloadSceneAsync(found->second);
  // An invalid task means no unload was started; it must not be awaited and counts as a failure.
  bool unloaded = unload.IsValid();
  if (unloaded) {
    try {
      co_await unload;
    } catch (const std::exception&) {
      unloaded = false;
    }
  }
  if (!*alive) co_return unloaded;
  // The record is kept on failure, so the unload can be tried again.
  if (!unloaded) {
    Engine::Log::Error("Scene could not be unloaded: " + addressableKey);
    co_return false;
  }
  // Erased by key, not through the iterator found earlier, because the map may have changed during
  // the await.
  addressableScenesLoaded_.erase(addressableKey);
  co_return true;
}

}  // namespace Vantorel
