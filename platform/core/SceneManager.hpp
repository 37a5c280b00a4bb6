#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/ISceneSource.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneLoadOperation.hpp"
#include "platform/events/Event.hpp"
#include "platform/loop/FrameLoop.hpp"

namespace Engine {

class Behaviour;

// Owns the loaded scenes and their game objects, and runs the components' lifecycle on a frame
// loop: Start then Update in FramePhase::Update, FixedUpdate in each fixed step, LateUpdate,
// and deferred destruction in FramePhase::Destroy. Components may add, enable, disable and
// destroy others from any callback: each pass goes over the components present when it began,
// and components added during a frame start in the next one. FixedUpdate and LateUpdate, like
// Update, only reach components that have started.
class SceneManager {
 public:
  explicit SceneManager(FrameLoop& loop);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // The newest scene manager of this thread that is still alive, or null.
  static SceneManager* Current();
  FrameLoop& Loop() const { return loop_; }

  // An active object at the root of the active scene (an empty "Untitled" scene is created
  // when none is loaded), or under the parent.
  GameObject* CreateGameObject(std::string name = "New Game Object", GameObject* parent = nullptr);
  GameObject* CreateGameObject(std::string name, const Scene& scene);

  // A new empty scene. Single unloads every other scene first (the objects kept with
  // DontDestroyOnLoad stay) and makes the new scene active; Additive makes it active only when
  // no scene is. Raises sceneLoaded.
  Scene CreateScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
  // Loads a scene from the scene source at the start of the next frame. The scene is built
  // first; only when that succeeded does Single unload the other scenes. Then the new scene
  // becomes active (Single, or when none is), its objects get Awake/OnEnable, and sceneLoaded is
  // raised; their Start follows in the next frame. Fails with an exception naming the scene
  // ("Unable to load scene 'X': not found") when it cannot be loaded.
  Task<Scene> LoadSceneAsync(const std::string& nameOrAddress, LoadSceneMode mode = LoadSceneMode::Single);
  // The same load as an operation that reports progress and can hold activation: with
  // SetAllowSceneActivation(false) before the load's frame, the scene waits unbuilt and
  // unannounced until activation is allowed again.
  // When the loop quits, the loads still waiting for their frame or for activation are
  // canceled (OperationCanceledException) at once, while everything that waits for them is
  // still alive: no frame will come to load them. A load asked for after the quit is canceled
  // from the start.
  std::shared_ptr<SceneLoadOperation> LoadSceneOperation(const std::string& nameOrAddress,
                                                         LoadSceneMode mode = LoadSceneMode::Single);
  // Unloads now: its objects get OnDisable/OnDestroy, then sceneUnloaded is raised. Returns a
  // completed task, or an invalid one (IsValid() false) when no loaded scene has that name.
  Task<void> UnloadSceneAsync(const std::string& name);
  Task<void> UnloadSceneAsync(const Scene& scene);

  Scene GetActiveScene() const { return Scene(active_); }
  // Fails (false) for a scene that is not loaded or is the kept-objects scene.
  bool SetActiveScene(const Scene& scene);
  // The first loaded scene with this name, or an invalid handle.
  Scene GetSceneByName(std::string_view name) const;
  // Loaded scenes in load order, without the kept-objects scene.
  std::vector<Scene> GetLoadedScenes() const;
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  // The scene of the objects kept across single loads ("DontDestroyOnLoad"); invalid until used.
  Scene GetPersistentScene() const { return Scene(persistent_); }

  void SetSceneSource(ISceneSource* source) { source_ = source; }

  // Components of type T (or implementing T) on the objects of the loaded scenes and the kept
  // objects, depth first in scene and root order. Inactive objects only when asked.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitObjects([&](const GameObject& object) {
      if (!includeInactive && !object.activeInHierarchy()) return;
      for (T* component : object.GetComponents<T>()) found.push_back(component);
    });
    return found;
  }

  // See Object::Destroy, DestroyImmediate and DontDestroyOnLoad.
  void Destroy(Object* object, double delaySeconds = 0.0);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(Object* object);

  // For loaders: a root object in `scene` that stays inactive, with no component callbacks,
  // until Awaken; build its children and components under it, then awaken it.
  GameObject* CreateDormantGameObject(std::string name, const Scene& scene);
  void Awaken(GameObject& root);

  Event<const Scene&, LoadSceneMode> sceneLoaded;
  Event<const Scene&> sceneUnloaded;
  // (previous active scene, new active scene); either may be invalid or already unloaded.
  Event<const Scene&, const Scene&> activeSceneChanged;

 private:
  friend class GameObject;
  friend class Behaviour;
  using SceneData = Detail::SceneData;
  using SceneRef = std::shared_ptr<SceneData>;
  using LivenessRef = std::shared_ptr<Detail::ObjectLiveness>;

  struct PendingStart {
    Ref<Behaviour> behaviour;
    std::int64_t queuedInFrame = 0;
  };

  SceneRef NewScene(const std::string& name);
  SceneRef ActiveOrUntitled();
  void ChangeActive(SceneRef next, SceneRef previous);  // by value: callers pass active_ itself
  void UnloadNow(const SceneRef& scene, bool pickNewActive);
  Scene LoadSceneNow(const std::string& nameOrAddress, LoadSceneMode mode);
  void RaiseSceneLoaded(const SceneRef& scene, LoadSceneMode mode);

  GameObject* NewObject(std::string name, const SceneRef& scene, GameObject* parent);
  void SetParent(GameObject& child, GameObject* parent, bool worldPositionStays);
  void SetActive(GameObject& object, bool active);
  void Detach(GameObject& object);
  void SetSceneRecursive(GameObject& object, const SceneRef& scene);
  void MarkDestroyed(GameObject& object);

  void OnComponentAttached(Component& component);
  void UpdateActivity(GameObject& root);
  void RefreshBehaviour(Behaviour& behaviour);
  void QueueStart(Behaviour& behaviour);
  void Call(Behaviour& behaviour, void (Behaviour::*callback)());

  void TearDownObject(GameObject& root);
  void TearDownComponent(Component& component);
  void Unregister(Component& component);
  void FreeGraveyard();

  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void RunDestroyPhase();
  void Dispatch(void (Behaviour::*callback)());
  void RunStarts();
  void DiscardBuild(const SceneRef& scene);
  void CompactDispatchList();

  void VisitObjects(const std::function<void(const GameObject&)>& visit) const;
  void CancelWaitingLoads();

  FrameLoop& loop_;
  std::vector<HookId> hooks_;
  std::vector<SceneRef> scenes_;  // loaded, in load order
  SceneRef persistent_;
  SceneRef active_;
  int nextSceneHandle_ = 1;
  ISceneSource* source_ = nullptr;

  std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;  // per-frame callbacks; torn-down slots hold null
  size_t emptySlots_ = 0;
  int dispatchDepth_ = 0;
  std::vector<PendingStart> pendingStart_;
  std::vector<LivenessRef> pendingDestroy_;
  std::vector<std::unique_ptr<Object>> graveyard_;  // torn down, freed at the end of the frame
  // Loads not yet done, for the quit to end; pruned as new ones come.
  std::vector<std::weak_ptr<SceneLoadOperation>> waitingLoads_;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Engine
