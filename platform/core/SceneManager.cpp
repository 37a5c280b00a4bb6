/*
 * Runs the life of scenes, game objects and components from the phases of a frame loop. NewObject
 * gives ownership to objects_, while scene roots and child lists hold plain pointers.
 * RefreshBehaviour turns activity changes into Awake, OnEnable and OnDisable; RunStarts calls
 * Start in a later frame, and Dispatch makes the per-frame calls. Destroy marks an object dead at
 * once and queues it; the destroy phase tears it down, parks it in graveyard_ and frees it last.
 * Loads are posted to the main thread queue and build the new scene in full before a single load
 * drops the old ones.
 */
#include "platform/core/SceneManager.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/async/Scheduler.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Transform.hpp"
#include "platform/log/Log.hpp"
#include "platform/os/FreedMemory.hpp"

namespace Engine {
namespace {
// The live instances of this thread, newest last; Current() is the newest.
thread_local std::vector<SceneManager*> liveManagers;
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kUntitledSceneName = "Untitled";

// A throwing handler must not abort a scene load half-way; it is logged like a callback's.
template <class... Args, class... Given>
void RaiseSafely(const Event<Args...>& event, Given&&... args) {
  try {
    event.Invoke(std::forward<Given>(args)...);
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

// Finds the manager through the owning game object. Any other kind of object gives null, which
// turns the static Object calls below into no-ops.
SceneManager* ManagerOf(Object* object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) return &gameObject->manager();
  if (auto* component = dynamic_cast<Component*>(object)) return &component->gameObject().manager();
  return nullptr;
}

// A zero divisor leaves the value as it is: 6 by 2 gives 3, 6 by 0 gives 6.
float SafeDivide(float value, float by) { return by == 0.0f ? value : value / by; }
}  // namespace

void Object::Destroy(Object* object, double delaySeconds) {
  if (SceneManager* manager = object ? ManagerOf(object) : nullptr) manager->Destroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
  if (SceneManager* manager = object ? ManagerOf(object) : nullptr) manager->DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
  if (SceneManager* manager = object ? ManagerOf(object) : nullptr) manager->DontDestroyOnLoad(object);
}

SceneManager::SceneManager(FrameLoop& loop) : loop_(loop) {
  liveManagers.push_back(this);
  hooks_.push_back(loop_.AddHook(FramePhase::FixedUpdate, [this] { RunFixedUpdate(); }));
  hooks_.push_back(loop_.AddHook(FramePhase::Update, [this] { RunUpdate(); }));
  hooks_.push_back(loop_.AddHook(FramePhase::LateUpdate, [this] { RunLateUpdate(); }));
  hooks_.push_back(loop_.AddHook(FramePhase::Destroy, [this] { RunDestroyPhase(); }));
  // Keyed by this manager so that the destructor can remove the handler again.
  loop_.OnQuitting().Add(HandlerKey::FromOwner(this), [this] { CancelWaitingLoads(); });
}

SceneManager::~SceneManager() {
  // The hooks go first, so no frame phase can call into a manager that is being torn down.
  for (HookId id : hooks_) loop_.RemoveHook(id);
  loop_.OnQuitting().RemoveAllOf(this);
  // Expires the weak copies held by posted loads, which then fail their task instead of loading.
  alive_.reset();
  // Everything is torn down with its callbacks, as when the application quits. A callback that
  // creates objects meanwhile gets them torn down in a further pass.
  for (int pass = 0; pass < 8; ++pass) {
    // A copy, since callbacks run by the teardown may add or remove scenes.
    std::vector<SceneRef> all = scenes_;
    if (persistent_) all.push_back(persistent_);
    bool any = false;
    for (auto& scene : all) {
      // TearDownObject detaches each root from the scene's own list, so the loop walks a copy.
      std::vector<GameObject*> roots = scene->roots;
      for (auto* root : roots) {
        if (root->tornDown_) continue;
        TearDownObject(*root);
        any = true;
      }
    }
    if (!any) break;
  }
  FreeGraveyard();
  objects_.clear();
  // Left until the end so that Current() can still return this manager to callbacks during the
  // teardown.
  std::erase(liveManagers, this);
}

SceneManager* SceneManager::Current() { return liveManagers.empty() ? nullptr : liveManagers.back(); }

// ---- scenes ----

SceneManager::SceneRef SceneManager::NewScene(const std::string& name) {
  // The scene is not in scenes_ yet; callers list it and mark it loaded when it is ready.
  auto scene = std::make_shared<SceneData>();
  scene->name = name;
  scene->handle = nextSceneHandle_++;
  return scene;
}

SceneManager::SceneRef SceneManager::ActiveOrUntitled() {
  if (active_ && active_->loaded) return active_;
  // Additive, so that creating the fallback scene unloads nothing. With no active scene,
  // CreateScene also makes it the active one.
  CreateScene(kUntitledSceneName, LoadSceneMode::Additive);
  return active_;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): copies, as callers pass active_, which this assigns
void SceneManager::ChangeActive(SceneRef next, SceneRef previous) {
  // Assigned before the event, so handlers that ask for the active scene get the new one. Setting
  // the same scene again raises nothing.
  active_ = next;
  if (next != previous) RaiseSafely(activeSceneChanged, Scene(previous), Scene(next));
}

void SceneManager::RaiseSceneLoaded(const SceneRef& scene, LoadSceneMode mode) {
  RaiseSafely(sceneLoaded, Scene(scene), mode);
}

Scene SceneManager::CreateScene(const std::string& name, LoadSceneMode mode) {
  // Taken before the unloads, because UnloadNow clears active_ and the event still has to name the
  // old scene.
  SceneRef previous = active_;
  if (mode == LoadSceneMode::Single) {
    std::vector<SceneRef> others = scenes_;
    for (auto& scene : others) UnloadNow(scene, false);
  }
  SceneRef scene = NewScene(name);
  scene->loaded = true;
  scenes_.push_back(scene);
  // An additive scene becomes active only when there is no active one. The change is announced
  // before sceneLoaded.
  if (mode == LoadSceneMode::Single || !active_) ChangeActive(scene, previous);
  RaiseSceneLoaded(scene, mode);
  return Scene(scene);
}

void SceneManager::UnloadNow(const SceneRef& scene, bool pickNewActive) {
  // Makes a nested unload of the same scene, say from an OnDestroy callback, a no-op.
  if (!scene->loaded) return;
  // Cleared and unlisted before any callback runs, so objects created meanwhile for this scene go
  // to the active scene instead.
  scene->loaded = false;
  std::erase(scenes_, scene);
  bool wasActive = active_ == scene;
  if (wasActive) active_ = nullptr;
  // Loops until the list is empty rather than over a copy, because callbacks can add roots, for
  // instance by unparenting a child of a root still waiting. TearDownObject detaches its root, so
  // each turn shortens the list.
  while (!scene->roots.empty()) {
    GameObject* root = scene->roots.front();
    if (root->tornDown_) {
      scene->roots.erase(scene->roots.begin());
      continue;
    }
    TearDownObject(*root);
  }
  // The earliest remaining scene takes over: unloading active A from A, B, C makes B active. With
  // none left, the active scene is null.
  if (wasActive && pickNewActive) ChangeActive(scenes_.empty() ? nullptr : scenes_.front(), scene);
  RaiseSafely(sceneUnloaded, Scene(scene));
  // What the scene's objects held is free now; the next scene would not reuse most of it.
  ReturnFreedMemoryToSystem();
}

Task<Scene> SceneManager::LoadSceneAsync(const std::string& nameOrAddress, LoadSceneMode mode) {
  return LoadSceneOperation(nameOrAddress, mode)->Completion();
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneOperation(const std::string& nameOrAddress,
                                                                     LoadSceneMode mode) {
  // The constructor is private to friends, which rules out make_shared. The resume function is set
  // further down because it needs a weak pointer to this operation.
  auto operation = std::shared_ptr<SceneLoadOperation>(new SceneLoadOperation({}));
  // After the quit no load is posted; the caller gets an operation that is already canceled.
  if (loop_.HasQuit()) {
    operation->completion_.SetCanceled();
    return operation;
  }
  // Drops finished and freed loads on each new request, so the list does not grow with every load
  // made.
  std::erase_if(waitingLoads_, [](const std::weak_ptr<SceneLoadOperation>& weak) {
    auto waiting = weak.lock();
    return !waiting || waiting->isDone();
  });
  waitingLoads_.push_back(operation);
  // Weak because the operation stores the function that captures it; a strong pointer would form a
  // cycle and keep the operation from being freed.
  std::weak_ptr<SceneLoadOperation> weak = operation;
  std::weak_ptr<bool> alive = alive_;
  // The posted work holds the operation, so a load nobody keeps a handle to still happens.
  operation->resume_ = [this, alive, weak, nameOrAddress, mode]() {
    loop_.GetMainThreadQueue().Post([this, alive, op = weak.lock(), nameOrAddress, mode]() {
      // Canceled by the quit meanwhile: nothing is loaded any more.
      if (!op || op->isDone()) return;
      // Checked before anything is reached through the captured manager pointer.
      if (alive.expired()) {
        op->completion_.SetException(std::make_exception_ptr(
            std::runtime_error("Unable to load scene '" + nameOrAddress + "': the scene manager was shut down")));
        return;
      }
      if (!op->allowActivation_) {
        // The work ends here without posting itself again. SetAllowSceneActivation(true) sees
        // waiting_ and calls resume_, which posts the same work for another try.
        op->waiting_ = true;
        op->progress_ = 0.9f;
        return;
      }
      Scene scene;
      std::exception_ptr error;
      try {
        scene = LoadSceneNow(nameOrAddress, mode);
      } catch (...) {
        error = std::current_exception();
      }
      // The task is completed outside the try block, so only errors from the load itself are
      // reported as its failure.
      if (error) {
        op->completion_.SetException(error);
      } else {
        op->completion_.SetResult(scene);
      }
    });
  };
  // The first post. The load itself runs from the queue, which leaves the caller time to hold
  // activation on the returned operation.
  operation->resume_();
  return operation;
}

// What waits for these loads (a screen flow's transition, a popup's push, a loader's progress)
// hears of the end now, while it is alive; left waiting, it would be torn down with the game
// still holding the load that holds it, and never freed.
void SceneManager::CancelWaitingLoads() {
  // Moved out first, since a canceled task's continuation may request another load and so touch
  // waitingLoads_. The clear below gives the moved-from list a known state.
  std::vector<std::weak_ptr<SceneLoadOperation>> waiting = std::move(waitingLoads_);
  waitingLoads_.clear();
  for (auto& weak : waiting) {
    // The Try form leaves loads that have already completed with the result they have.
    if (auto operation = weak.lock()) operation->completion_.TrySetCanceled();
  }
}

void SceneManager::DiscardBuild(const SceneRef& scene) {
  // A copy, as DestroyImmediate removes each root from the scene's list.
  std::vector<GameObject*> roots = scene->roots;
  for (auto* root : roots) DestroyImmediate(root);
  scene->roots.clear();
  scene->building = false;
}

Scene SceneManager::LoadSceneNow(const std::string& nameOrAddress, LoadSceneMode mode) {
  const std::string prefix = "Unable to load scene '" + nameOrAddress + "': ";
  if (!source_) throw std::runtime_error(prefix + "no scene source is set");
  std::string sceneName;
  try {
    sceneName = source_->ResolveSceneName(nameOrAddress);
  } catch (const std::exception& error) {
    throw std::runtime_error(prefix + error.what());
  }
  // Kept out of scenes_ while it is built, so lookups by name and GetLoadedScenes do not see a
  // half-made scene.
  SceneRef scene = NewScene(sceneName);
  // Lets the object creation calls accept this scene although it is not loaded yet.
  scene->building = true;
  try {
    source_->BuildScene(nameOrAddress, *this, Scene(scene));
  } catch (const std::exception& error) {
    // A failed build removes only its own objects. Existing scenes are untouched, even for a
    // single load.
    DiscardBuild(scene);
    throw std::runtime_error(prefix + error.what());
  } catch (...) {
    // Exceptions not derived from std::exception carry no text to prefix, so they pass on
    // unchanged after the same cleanup.
    DiscardBuild(scene);
    throw;
  }
  scene->building = false;

  // Built: only now may a single load drop what was there.
  SceneRef previous = active_;
  if (mode == LoadSceneMode::Single) {
    std::vector<SceneRef> others = scenes_;
    // The persistent scene is never listed in scenes_, so its objects survive this loop.
    for (auto& other : others) UnloadNow(other, false);
  }
  // Marked loaded and listed before the roots wake, so Awake callbacks already find their own
  // scene.
  scene->loaded = true;
  scenes_.push_back(scene);
  if (mode == LoadSceneMode::Single || !active_) ChangeActive(scene, previous);
  // Liveness records instead of pointers, because one root's Awake may destroy a root later in the
  // list.
  std::vector<LivenessRef> roots;
  for (auto* root : scene->roots) roots.push_back(root->Liveness());
  for (auto& life : roots) {
    if (auto* root = static_cast<GameObject*>(life->object)) Awaken(*root);
  }
  // Comes after the Awake and OnEnable calls made by waking the roots; Start is only queued by
  // then.
  RaiseSceneLoaded(scene, mode);
  return Scene(scene);
}

Task<void> SceneManager::UnloadSceneAsync(const std::string& name) {
  for (auto& scene : scenes_) {
    if (scene->name == name) {
      // UnloadNow erases the entry that the loop variable refers to, so a copy keeps the scene
      // data alive. Returning straight after also avoids going on with a changed list.
      SceneRef keep = scene;
      UnloadNow(keep, true);
      return Tasks::CompletedTask();
    }
  }
  // No loaded scene has this name: a default-constructed task is returned, not a completed one.
  return Task<void>();
}

Task<void> SceneManager::UnloadSceneAsync(const Scene& scene) {
  SceneRef data = scene.data_;
  if (!data || !data->loaded || data->persistent) return Task<void>();
  UnloadNow(data, true);
  return Tasks::CompletedTask();
}

bool SceneManager::SetActiveScene(const Scene& scene) {
  SceneRef data = scene.data_;
  // The persistent scene can never be active, so objects created without a scene do not land there
  // by default.
  if (!data || !data->loaded || data->persistent) return false;
  if (std::find(scenes_.begin(), scenes_.end(), data) == scenes_.end()) return false;
  ChangeActive(data, active_);
  return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) const {
  // With duplicate names, the scene listed earliest wins.
  for (auto& scene : scenes_)
    if (scene->name == name) return Scene(scene);
  return Scene();
}

std::vector<Scene> SceneManager::GetLoadedScenes() const {
  std::vector<Scene> loaded;
  for (auto& scene : scenes_) loaded.push_back(Scene(scene));
  return loaded;
}

void SceneManager::VisitObjects(const std::function<void(const GameObject&)>& visit) const {
  // The lambda takes itself as a parameter in order to recurse. A destroyed object hides its whole
  // subtree, which matches MarkDestroyed marking descendants too.
  auto visitTree = [&](auto& self, const GameObject& object) -> void {
    if (object.IsDestroyed()) return;
    visit(object);
    for (auto* child : object.children_) self(self, *child);
  };
  // Only the list of scenes is copied. Root and child lists are walked directly, so the visitor
  // must not create, move or tear down objects.
  std::vector<SceneRef> all = scenes_;
  if (persistent_) all.push_back(persistent_);
  for (auto& scene : all)
    for (auto* root : scene->roots) visitTree(visitTree, *root);
}

// ---- objects ----

GameObject* SceneManager::NewObject(std::string name, const SceneRef& scene, GameObject* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* added = object.get();
  added->scene_ = scene;
  if (parent) {
    added->parent_ = parent;
    parent->children_.push_back(added);
    // A child made under an inactive or dormant parent starts inactive, so its behaviours do not
    // wake yet.
    added->activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    scene->roots.push_back(added);
    added->activeInHierarchy_ = true;
  }
  // objects_ is the sole owner; erasing the entry without moving the pointer out would free the
  // object at once.
  objects_.emplace(added, std::move(object));
  // The parent is marked but not yet torn down. The child shares its mark, and goes with it in the
  // destroy phase.
  if (parent && parent->IsDestroyed()) MarkDestroyed(*added);
  return added;
}

GameObject* SceneManager::CreateGameObject(std::string name, GameObject* parent) {
  // Tests tornDown_ and not IsDestroyed, so a parent that is only waiting for the destroy phase
  // still accepts children.
  if (parent && (parent->tornDown_ || &parent->manager() != this)) {
    Log::Error("Cannot create '" + name + "' under '" + parent->name() +
               "': that object has been destroyed; it is created at the scene root instead");
    parent = nullptr;
  }
  SceneRef scene = parent ? parent->scene_ : ActiveOrUntitled();
  return NewObject(std::move(name), scene, parent);
}

GameObject* SceneManager::CreateGameObject(std::string name, const Scene& scene) {
  SceneRef data = scene.data_;
  if (!data || !(data->loaded || data->building)) {
    Log::Error("Cannot create '" + name + "' in a scene that is not loaded; it is created in the active scene");
    data = ActiveOrUntitled();
  }
  return NewObject(std::move(name), data, nullptr);
}

GameObject* SceneManager::CreateDormantGameObject(std::string name, const Scene& scene) {
  SceneRef data = scene.data_;
  if (!data || !(data->loaded || data->building)) data = ActiveOrUntitled();
  GameObject* object = NewObject(std::move(name), data, nullptr);
  // While dormant, the object counts as inactive whatever its activeSelf_ says, so components can
  // be attached without Awake running until Awaken is called.
  object->dormant_ = true;
  object->activeInHierarchy_ = false;
  return object;
}

void SceneManager::Awaken(GameObject& root) {
  // Roots that were not created dormant are left alone, so a scene load can pass every root
  // through here.
  if (!root.dormant_) return;
  root.dormant_ = false;
  UpdateActivity(root);
}

void SceneManager::SetActive(GameObject& object, bool active) {
  if (object.activeSelf_ == active) return;
  object.activeSelf_ = active;
  // A torn-down object still records the flag but gets no more callbacks.
  if (!object.tornDown_) UpdateActivity(object);
}

void SceneManager::Detach(GameObject& object) {
  // An object is listed either by its parent or among its scene's roots. The scene_ pointer stays
  // set, so the caller decides where the object goes next.
  if (object.parent_) {
    std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
    object.transform().MarkWorldChanged();
  } else if (object.scene_) {
    std::erase(object.scene_->roots, &object);
  }
}

void SceneManager::SetSceneRecursive(GameObject& object, const SceneRef& scene) {
  object.scene_ = scene;
  for (auto* child : object.children_) SetSceneRecursive(*child, scene);
}

void SceneManager::MarkDestroyed(GameObject& object) {
  // Only flips the liveness flags, so handles read as null at once while memory and callbacks wait
  // for the teardown.
  object.liveness_->alive = false;
  for (auto& component : object.components_) component->liveness_->alive = false;
  for (auto* child : object.children_) MarkDestroyed(*child);
}

void SceneManager::SetParent(GameObject& child, GameObject* parent, bool worldPositionStays) {
  if (child.tornDown_) {
    Log::Error("Cannot move '" + child.name() + "': it has been destroyed");
    return;
  }
  if (parent == child.parent_) return;
  if (parent) {
    if (parent->tornDown_ || &parent->manager() != this) {
      Log::Error("Cannot make '" + child.name() + "' a child of '" + parent->name() + "': it has been destroyed");
      return;
    }
    // Walks up from the new parent, starting with the parent itself. Meeting the child would mean
    // a loop in the hierarchy, and the recursive walks over children would never end.
    for (GameObject* up = parent; up; up = up->parent_) {
      if (up == &child) {
        Log::Error("Cannot make '" + child.name() + "' a child of '" + parent->name() + "', which is inside it");
        return;
      }
    }
  }
  Transform& transform = child.transform();
  // Read before the detach, as these values still depend on the old parent.
  Vector3 worldPosition = transform.position();
  Quaternion worldRotation = transform.rotation();
  Vector3 worldScale = transform.lossyScale();

  Detach(child);
  if (parent) {
    parent->children_.push_back(&child);
    child.parent_ = parent;
    // Every object stores its own scene, so the whole moved subtree has to follow the new parent.
    if (parent->scene_ != child.scene_) SetSceneRecursive(child, parent->scene_);
  } else {
    child.scene_->roots.push_back(&child);
  }
  // Its world values were those under the old parent.
  transform.MarkWorldChanged();
  if (worldPositionStays) {
    transform.SetPosition(worldPosition);
    transform.SetRotation(worldRotation);
    Vector3 parentScale = parent ? parent->transform().lossyScale() : Vector3::one();
    // Local scale is world scale over parent scale: a world scale of 6 under a parent of scale 2
    // becomes 3.
    transform.SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                             SafeDivide(worldScale.z, parentScale.z)});
  }
  // Joining a parent that awaits destruction means sharing its end, so handles to the child go
  // null now.
  if (parent && parent->IsDestroyed() && !child.IsDestroyed()) MarkDestroyed(child);
  // Last, so that callbacks triggered by a change of activity see the finished move.
  UpdateActivity(child);
}

// ---- lifecycle ----

void SceneManager::OnComponentAttached(Component& component) {
  if (component.gameObject().IsDestroyed()) component.liveness_->alive = false;
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (!behaviour) return;
  // The stored slot lets Unregister blank the entry without a search. CompactDispatchList must
  // renumber it whenever slots shift.
  behaviour->dispatchIndex_ = static_cast<int>(behaviours_.size());
  behaviours_.push_back(behaviour);
  // On an active object, Awake and OnEnable run right here, inside the attachment.
  RefreshBehaviour(*behaviour);
}

void SceneManager::Call(Behaviour& behaviour, void (Behaviour::*callback)()) {
  try {
    (behaviour.*callback)();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

void SceneManager::QueueStart(Behaviour& behaviour) {
  // Prevents a second entry when the behaviour is disabled and enabled again before its Start.
  behaviour.startQueued_ = true;
  pendingStart_.push_back(PendingStart{Ref<Behaviour>(&behaviour), loop_.GetTime().frameCount});
}

void SceneManager::RefreshBehaviour(Behaviour& behaviour) {
  if (behaviour.tornDown_) return;
  GameObject& object = behaviour.gameObject();
  if (!behaviour.awoken_) {
    // Awake waits for the object's first activation, but does not wait for the behaviour to be
    // enabled.
    if (!object.activeInHierarchy_) return;
    // Set before the call, so a callback that leads back here cannot run Awake twice.
    behaviour.awoken_ = true;
    Call(behaviour, &Behaviour::Awake);
    if (behaviour.tornDown_) return;
  }
  // Callbacks may change the state again; each step looks at the state as it is now.
  bool wanted = behaviour.enabled_ && object.activeInHierarchy_;
  if (wanted && !behaviour.live_) {
    // live_ records that OnEnable was called and is still owed an OnDisable, which keeps the two
    // paired.
    behaviour.live_ = true;
    Call(behaviour, &Behaviour::OnEnable);
    if (behaviour.live_ && !behaviour.started_ && !behaviour.startQueued_ && !behaviour.tornDown_) QueueStart(behaviour);
  } else if (!wanted && behaviour.live_) {
    behaviour.live_ = false;
    Call(behaviour, &Behaviour::OnDisable);
  }
}

void SceneManager::UpdateActivity(GameObject& root) {
  std::vector<LivenessRef> changed;
  auto recompute = [&](auto& self, GameObject& object, bool parentActive) -> void {
    bool now = parentActive && object.activeSelf_ && !object.dormant_ && !object.tornDown_;
    // A child's state depends on its ancestors only through this one, so an unchanged object ends
    // the walk for its subtree.
    if (now == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = now;
    changed.push_back(object.liveness_);
    for (auto* child : object.children_) self(self, *child, now);
  };
  recompute(recompute, root, root.parent_ ? root.parent_->activeInHierarchy_ : true);

  // Callbacks start only after all flags are settled, so an Awake sees the rest of the subtree in
  // its new state.
  for (auto& life : changed) {
    auto* object = static_cast<GameObject*>(life->object);
    if (!object || object->tornDown_) continue;
    // Callbacks may add or remove components, so the loop walks liveness records. Behaviours added
    // meanwhile are refreshed on attachment.
    std::vector<LivenessRef> components;
    for (auto& component : object->components_) components.push_back(component->liveness_);
    for (auto& componentLife : components) {
      auto* component = static_cast<Component*>(componentLife->object);
      if (!component || component->tornDown_) continue;
      auto* behaviour = dynamic_cast<Behaviour*>(component);
      if (!behaviour) continue;
      RefreshBehaviour(*behaviour);
      // RefreshBehaviour alone leaves routines running; they are stopped here, when the object
      // itself is inactive.
      if (!object->activeInHierarchy_) behaviour->StopAllRoutines();
    }
  }
}

void SceneManager::Unregister(Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (!behaviour || behaviour->dispatchIndex_ < 0) return;
  // Blanked, not erased, because Dispatch may be walking the list by index: removing B from A, B,
  // C leaves A, null, C, and C keeps slot 2.
  behaviours_[static_cast<size_t>(behaviour->dispatchIndex_)] = nullptr;
  behaviour->dispatchIndex_ = -1;
  ++emptySlots_;
}

// Tears down a whole subtree in passes, parents before children: freeze everything, call OnDisable
// and stop routines, end owned routines, call OnDestroy, then hand ownership to the graveyard.
// Separate passes mean each OnDestroy runs after all behaviours in the subtree have been disabled.
void SceneManager::TearDownObject(GameObject& root) {
  if (root.tornDown_) return;
  Detach(root);
  std::vector<GameObject*> subtree;
  auto collect = [&](auto& self, GameObject& object) -> void {
    subtree.push_back(&object);
    for (auto* child : object.children_) self(self, *child);
  };
  collect(collect, root);
  // From here the subtree is frozen: torn-down objects take no components, children or moves.
  for (auto* object : subtree) {
    object->tornDown_ = true;
    object->liveness_->alive = false;
    object->activeInHierarchy_ = false;
    for (auto& component : object->components_) {
      component->liveness_->alive = false;
      component->tornDown_ = true;
    }
  }
  for (auto* object : subtree) {
    for (auto& component : object->components_) {
      auto* behaviour = dynamic_cast<Behaviour*>(component.get());
      if (!behaviour) continue;
      if (behaviour->live_) {
        // Cleared before the call, so OnDisable cannot be run again for the same OnEnable.
        behaviour->live_ = false;
        Call(*behaviour, &Behaviour::OnDisable);
      }
      behaviour->StopAllRoutines();
    }
  }
  // Routines that live as long as their owner end with their routines' peers, before OnDestroy.
  for (auto* object : subtree) {
    for (auto& component : object->components_) Detail::EndOwnedRoutines(*component->liveness_);
    Detail::EndOwnedRoutines(*object->liveness_);
  }
  for (auto* object : subtree) {
    for (auto& component : object->components_) {
      auto* behaviour = dynamic_cast<Behaviour*>(component.get());
      // A behaviour that never woke gets no OnDestroy, as it had no Awake to match.
      if (!behaviour || !behaviour->awoken_ || behaviour->destroyCalled_) continue;
      behaviour->destroyCalled_ = true;
      Call(*behaviour, &Behaviour::OnDestroy);
    }
  }
  for (auto* object : subtree) {
    for (auto& component : object->components_) Unregister(*component);
    auto it = objects_.find(object);
    if (it != objects_.end()) {
      // Moved, not freed, as callers further up the stack may still be using the object.
      graveyard_.push_back(std::move(it->second));
      objects_.erase(it);
    }
  }
}

// The same steps as TearDownObject for one component, whose game object lives on.
void SceneManager::TearDownComponent(Component& component) {
  if (component.tornDown_) return;
  component.liveness_->alive = false;
  component.tornDown_ = true;
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    if (behaviour->live_) {
      behaviour->live_ = false;
      Call(*behaviour, &Behaviour::OnDisable);
    }
    behaviour->StopAllRoutines();
  }
  Detail::EndOwnedRoutines(*component.liveness_);
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    if (behaviour->awoken_ && !behaviour->destroyCalled_) {
      behaviour->destroyCalled_ = true;
      Call(*behaviour, &Behaviour::OnDestroy);
    }
  }
  Unregister(component);
  auto& owned = component.gameObject().components_;
  auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
  if (it != owned.end()) {
    graveyard_.push_back(std::move(*it));
    owned.erase(it);
    // Otherwise a cached lookup could still return the component that has just been removed.
    component.gameObject().ForgetCachedLookups();
  }
}

void SceneManager::FreeGraveyard() {
  // Destructors may destroy further objects; those wait for the next destruction phase.
  auto dead = std::move(graveyard_);
  graveyard_.clear();
  dead.clear();
}

void SceneManager::Destroy(Object* object, double delaySeconds) {
  // A repeated call does nothing, so an object is not queued twice.
  if (!object || object->IsDestroyed()) return;
  if (dynamic_cast<Transform*>(object)) {
    Log::Error("Cannot destroy the transform of '" + object->name() + "'; destroy its game object instead");
    return;
  }
  if (delaySeconds > 0.0) {
    // The delayed work holds the liveness record, not the object, which may be gone when the delay
    // ends. Zero and negative delays skip this and destroy now.
    LivenessRef life = object->liveness_;
    loop_.GetScheduler().Delay(delaySeconds, TimeDomain::Scaled, {}).ContinueWith([life] {
      if (life->object && life->alive) Object::Destroy(life->object);
    });
    return;
  }
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    MarkDestroyed(*gameObject);
  } else {
    object->liveness_->alive = false;
  }
  // Teardown follows in RunDestroyPhase. The record is queued, not the pointer, since
  // DestroyImmediate may free the object first.
  pendingDestroy_.push_back(object->liveness_);
}

void SceneManager::DestroyImmediate(Object* object) {
  // Tests tornDown_ only, so an object already marked by Destroy can still be torn down at once.
  if (!object || object->tornDown_) return;
  if (dynamic_cast<Transform*>(object)) {
    Log::Error("Cannot destroy the transform of '" + object->name() + "'; destroy its game object instead");
    return;
  }
  // Only what this call adds is freed: with 3 entries waiting and 2 added, the loop below pops
  // back to 3. A nested call thus leaves an outer teardown's entries alone.
  size_t mark = graveyard_.size();
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    TearDownObject(*gameObject);
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    TearDownComponent(*component);
  }
  while (graveyard_.size() > mark) graveyard_.pop_back();
}

void SceneManager::DontDestroyOnLoad(Object* object) {
  GameObject* gameObject = dynamic_cast<GameObject*>(object);
  if (!gameObject) {
    if (auto* component = dynamic_cast<Component*>(object)) gameObject = &component->gameObject();
  }
  if (!gameObject || gameObject->IsDestroyed()) return;
  if (gameObject->parent_) {
    Log::Warning("DontDestroyOnLoad only works for root game objects: '" + gameObject->name() + "' has a parent");
    return;
  }
  if (!persistent_) {
    persistent_ = NewScene(kPersistentSceneName);
    persistent_->loaded = true;
    persistent_->persistent = true;
  }
  if (gameObject->scene_ == persistent_) return;
  // Detach finds the old root list through scene_, so it must run before the subtree gets its new
  // scene.
  Detach(*gameObject);
  persistent_->roots.push_back(gameObject);
  SetSceneRecursive(*gameObject, persistent_);
}

// ---- frame phases ----

void SceneManager::Dispatch(void (Behaviour::*callback)()) {
  // Blocks CompactDispatchList while any dispatch is running, nested ones included, since shifted
  // slots would skip or repeat behaviours.
  ++dispatchDepth_;
  // Index-based over the slots present at the start: components added meanwhile have not
  // started yet, and torn-down ones leave a null slot behind.
  size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    // Read from the list anew each turn, as callbacks can append behaviours and move its storage.
    Behaviour* behaviour = behaviours_[i];
    if (!behaviour || !behaviour->started_ || !behaviour->live_ || behaviour->IsDestroyed()) continue;
    Call(*behaviour, callback);
  }
  --dispatchDepth_;
}

void SceneManager::RunStarts() {
  std::int64_t frame = loop_.GetTime().frameCount;
  // Moved out, so that Start callbacks can queue further behaviours without changing the list
  // being walked.
  std::vector<PendingStart> pending = std::move(pendingStart_);
  pendingStart_.clear();
  std::vector<PendingStart> later;
  for (auto& entry : pending) {
    Behaviour* behaviour = entry.behaviour.Get();
    if (!behaviour) continue;
    // Queued in frame 10, a behaviour is put back in frame 10 and started in frame 11.
    if (entry.queuedInFrame >= frame) {
      later.push_back(entry);
      continue;
    }
    behaviour->startQueued_ = false;
    // Disabled since it was queued: OnEnable queues it again.
    if (behaviour->started_ || !behaviour->live_ || behaviour->tornDown_) continue;
    behaviour->started_ = true;
    Call(*behaviour, &Behaviour::Start);
  }
  // Held-back entries go ahead of those queued by the Start calls above, which keeps the queueing
  // order.
  later.insert(later.end(), pendingStart_.begin(), pendingStart_.end());
  pendingStart_ = std::move(later);
}

void SceneManager::RunFixedUpdate() { Dispatch(&Behaviour::FixedUpdate); }

void SceneManager::RunUpdate() {
  // Starts come first, so a behaviour started in this frame also gets its first Update in it.
  RunStarts();
  Dispatch(&Behaviour::Update);
}

void SceneManager::RunLateUpdate() { Dispatch(&Behaviour::LateUpdate); }

void SceneManager::CompactDispatchList() {
  if (emptySlots_ == 0 || dispatchDepth_ > 0) return;
  std::erase(behaviours_, nullptr);
  // Removing the null slots shifts later behaviours down, so each stored index is rewritten: C in
  // A, null, C moves from 2 to 1.
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->dispatchIndex_ = static_cast<int>(i);
  emptySlots_ = 0;
}

void SceneManager::RunDestroyPhase() {
  // The size is read again each turn, so objects queued by teardown callbacks are handled in this
  // same phase.
  for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
    LivenessRef life = pendingDestroy_[i];  // a copy: teardown callbacks may queue more
    Object* object = life->object;
    // Skips what is already gone, such as a queued child whose parent was torn down earlier in the
    // loop.
    if (!object || object->tornDown_) continue;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
      TearDownObject(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
      TearDownComponent(*component);
    }
  }
  pendingDestroy_.clear();
  CompactDispatchList();
  // Freed only after the loop, so pointers used by callbacks stay valid while this phase's
  // teardowns run.
  FreeGraveyard();
}

}  // namespace Engine
