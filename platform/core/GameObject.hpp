#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"

namespace Engine {

class Transform;

// The components of one type on a game object, as GameObject::CachedComponents gives them:
// destroyed ones are skipped while iterating. Valid until a component is added to or removed
// from the object and that type is asked for again.
namespace Detail {
// A component and the same object as the asked type, stored untyped so that one list serves
// every type.
struct CachedComponentMatch {
  const Component* component;
  void* typed;
};
}  // namespace Detail

template <class T>
class CachedComponentRange {
 public:
  using Match = Detail::CachedComponentMatch;
  class iterator {
   public:
    iterator(const Match* at, const Match* end) : at_(at), end_(end) { Skip(); }
    T* operator*() const { return static_cast<T*>(at_->typed); }
    iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    bool operator==(const iterator& other) const { return at_ == other.at_; }

   private:
    void Skip() {
      while (at_ != end_ && at_->component->IsDestroyed()) ++at_;
    }
    const Match* at_;
    const Match* end_;
  };

  CachedComponentRange(const Match* first, const Match* last) : first_(first), last_(last) {}
  iterator begin() const { return iterator(first_, last_); }
  iterator end() const { return iterator(last_, last_); }
  // The first one that is not destroyed, or null.
  T* first() const {
    iterator it = begin();
    return it == end() ? nullptr : *it;
  }

 private:
  const Match* first_;
  const Match* last_;
};

// An object of a scene: a name, an active flag, a layer and tag, a transform, children and
// components. Game objects are owned by the scene manager; code refers to them through
// pointers within a frame and through Ref<GameObject> across frames.
class GameObject final : public Object {
 public:
  static constexpr int kLayerCount = 32;

  // A new active object in the running scene manager's active scene, or under the parent (and
  // in its scene). Throws std::logic_error when no scene manager is running.
  static GameObject* Create(std::string name = "New Game Object", GameObject* parent = nullptr);
  ~GameObject() override;

  Transform& transform() const { return *transform_; }
  SceneManager& manager() const { return *manager_; }
  Scene scene() const { return Scene(scene_); }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and all its parents (and, for a scene being loaded, the load has finished).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int layer() const { return layer_; }
  // Layers are 0 to 31; another value is logged as an error and ignored.
  void SetLayer(int layer);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  GameObject* parent() const { return parent_; }
  // With worldPositionStays the world position, rotation and scale are kept, else the local
  // ones. Null makes it a root of its scene. A parent inside its own subtree is refused.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  // Null for an index out of range.
  GameObject* GetChild(int index) const;
  // The first direct child with this name, or null.
  GameObject* FindChild(std::string_view name) const;

  // Adds a component built from the arguments. Awake and OnEnable run at once when the object
  // is active in the hierarchy. Null (and an error logged) when the object was destroyed.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  // Adds a component by its registered type name; throws std::invalid_argument when the name is
  // not a registered component type.
  Component* AddComponent(std::string_view typeName);

  // Look-ups skip components that were destroyed. T may be an interface.
  template <class T>
  T* GetComponent() const;
  // By registered type name (a component of exactly that type).
  Component* GetComponent(std::string_view typeName) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // The same as GetComponents and GetComponent, for code that runs every frame (drawing, hit
  // tests): the matches of each type are found once and kept until a component is added or
  // removed, so asking again costs no allocation and no casts.
  template <class T>
  CachedComponentRange<T> CachedComponents() const;
  template <class T>
  T* CachedComponent() const {
    return CachedComponents<T>().first();
  }
  // This object first, then its parents; inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  // This object first, then its children depth first; inactive objects are skipped unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 private:
  friend class SceneManager;
  GameObject(SceneManager& manager, std::string name);
  Component* Attach(std::unique_ptr<Component> component);
  bool AcceptsComponents() const;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
  // Marks the cached look-ups out of date; called whenever components_ changes.
  void ForgetCachedLookups() const {
    for (CachedLookup& lookup : cachedLookups_) lookup.stale = true;
  }

  SceneManager* manager_;
  std::shared_ptr<Detail::SceneData> scene_;
  Transform* transform_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // CachedComponents: per type asked, its matches. Each type's list has its own storage, so
  // asking for another type (which may grow this list of lists) leaves a range being walked
  // valid; a stale list is filled again when its type is next asked for.
  struct CachedLookup {
    const std::type_info* type;
    bool stale;
    std::vector<Detail::CachedComponentMatch> matches;
  };
  mutable std::vector<CachedLookup> cachedLookups_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dormant_ = false;  // being built by a loader: inactive until awakened
  int layer_ = 0;
  std::string tag_ = "Untagged";
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
  static_assert(!std::is_same_v<T, Transform>, "every game object already has its transform");
  if (!AcceptsComponents()) return nullptr;
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* added = component.get();
  Attach(std::move(component));
  return added;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& component : components_) {
    if (component->IsDestroyed()) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (auto& component : components_) {
    if (component->IsDestroyed()) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <class T>
CachedComponentRange<T> GameObject::CachedComponents() const {
  const std::type_info* type = &typeid(T);
  CachedLookup* lookup = nullptr;
  // The same type has the same type_info within one program; comparing names (the slow
  // equality) is only the fallback for a type not found that way.
  for (CachedLookup& known : cachedLookups_) {
    if (known.type == type) {
      lookup = &known;
      break;
    }
  }
  if (!lookup) {
    for (CachedLookup& known : cachedLookups_) {
      if (*known.type == *type) {
        lookup = &known;
        break;
      }
    }
  }
  if (!lookup) lookup = &cachedLookups_.emplace_back(CachedLookup{type, true, {}});
  if (lookup->stale) {
    lookup->matches.clear();
    for (auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) {
        lookup->matches.push_back({component.get(), static_cast<void*>(const_cast<std::remove_const_t<T>*>(match))});
      }
    }
    lookup->stale = false;
  }
  // Each match is read back as the type it was stored from (see the range's iterator).
  const Detail::CachedComponentMatch* first = lookup->matches.data();
  return CachedComponentRange<T>(first, first + lookup->matches.size());
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* current = this; current; current = current->parent_) {
    if (!includeInactive && !current->activeInHierarchy_) continue;
    if (auto* match = current->GetComponent<T>()) return match;
  }
  return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (includeInactive || activeInHierarchy_) {
    for (auto& component : components_) {
      if (component->IsDestroyed()) continue;
      if (auto* match = dynamic_cast<T*>(component.get())) {
        out.push_back(match);
        if (firstOnly) return;
      }
    }
  }
  for (auto* child : children_) {
    if (child->IsDestroyed()) continue;
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, true);
  return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  CollectInChildren(found, includeInactive, false);
  return found;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace Engine

#include "platform/core/Transform.hpp"
