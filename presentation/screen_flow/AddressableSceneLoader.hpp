#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneLoadOperation.hpp"
#include "platform/events/Event.hpp"
#include "platform/ui/navigation/IProgressor.hpp"

namespace Vantorel {

using Progressors = std::vector<std::shared_ptr<Engine::UINavigation::IProgressor>>;

// Loads, activates and unloads scenes by address for the navigation graphs and popups placed in
// authored content, and reports the last scenes loaded to analytics ("current_screen",
// "screen_previous1", "screen_previous2"). One instance: Instance() finds it among the loaded
// scenes or creates it on an object kept across single loads.
class AddressableSceneLoader : public Engine::Behaviour {
 public:
  static constexpr size_t kHistoryLength = 3;

  static AddressableSceneLoader& Instance();

  // Loads the scene without activating it; with activateAfterLoad, waits `delay` seconds of game
  // time, records the scene under its address and activates it. Completes with false (and an
  // error in the log) for an address already recorded or a scene that cannot be loaded.
  Engine::Task<bool> Load(std::string addressableKey, Engine::LoadSceneMode loadSceneMode, bool activateAfterLoad,
                          Progressors progressors = {}, float delay = 0.0f);
  // Unloads a recorded scene and forgets it; false (and an error in the log) otherwise.
  Engine::Task<bool> Unload(std::string addressableKey);
  bool IsSceneLoaded(const std::string& addressableKey) const;
  // The scene recorded under the address, or an invalid handle.
  Engine::Scene LoadedScene(const std::string& addressableKey) const;

  // Names of the last loaded scenes, oldest first.
  const std::vector<std::string>& sceneHistory() const { return sceneHistory_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Task<void> StartWatchingScenes();
  Engine::Task<void> WatchProgress(std::shared_ptr<Engine::SceneLoadOperation> operation, Progressors progressors);
  void OnSceneLoaded(const std::string& sceneName);
  void OnSceneUnloaded(const std::string& sceneName);

  std::map<std::string, Engine::Scene> addressableScenesLoaded_;
  std::vector<std::string> sceneHistory_;
  Engine::Subscription loadedSubscription_;
  Engine::Subscription unloadedSubscription_;
  bool watchingScenes_ = false;
  // Cleared on destruction: a load or unload still awaiting must not touch a destroyed loader.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Vantorel
