/*
 * Keeps a game object's component list and hands creation, activation and parenting to its scene
 * manager. Adding by type name checks the name first and the object's state second, then passes
 * the new component to Attach, which links and stores it before the manager hears of it. Later
 * changes to the list mark the cached look-ups stale, so that CachedComponents does not hand out
 * pointers to freed components.
 */
#include "platform/core/GameObject.hpp"

#include <stdexcept>

#include "platform/core/SceneManager.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/log/Log.hpp"

namespace Engine {

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  SceneManager* manager = parent ? &parent->manager() : SceneManager::Current();
  if (!manager) throw std::logic_error("No scene manager is running: game objects need one");
  return manager->CreateGameObject(std::move(name), parent);
}

GameObject::GameObject(SceneManager& manager, std::string name) : manager_(&manager) {
  SetName(std::move(name));
  auto transform = std::unique_ptr<Transform>(new Transform());
  transform_ = transform.get();
  transform->gameObject_ = this;
  // The transform bypasses Attach, so the manager gets no OnComponentAttached for it; as the first
  // entry it is also the last one the destructor frees.
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Components go first, while the object they point to is still whole.
  while (!components_.empty()) {
    // Out of the list (and of the cached look-ups) before it is destroyed, as erasing it does.
    std::unique_ptr<Component> last = std::move(components_.back());
    components_.pop_back();
    ForgetCachedLookups();
    last.reset();
  }
}

void GameObject::SetActive(bool active) { manager_->SetActive(*this, active); }

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error("Layer " + std::to_string(layer) + " of '" + name() + "' is outside 0 to 31; the layer stays " +
               std::to_string(layer_));
    return;
  }
  layer_ = layer;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  manager_->SetParent(*this, parent, worldPositionStays);
}

GameObject* GameObject::GetChild(int index) const {
  // Rejecting negatives here also keeps the cast below from turning -1 into a huge index. Unlike
  // FindChild, this can return a destroyed child.
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (auto* child : children_)
    if (!child->IsDestroyed() && child->name() == name) return child;
  return nullptr;
}

bool GameObject::AcceptsComponents() const {
  // Tests tornDown_ rather than IsDestroyed(), so an object waiting for its teardown after Destroy
  // still accepts components.
  if (tornDown_) {
    Log::Error("Cannot add a component to '" + name() + "': it has been destroyed");
    return false;
  }
  return true;
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
  if (!info || !info->IsComponent()) {
    throw std::invalid_argument("'" + std::string(typeName) + "' is not a registered component type");
  }
  if (info->Type() == std::type_index(typeid(Transform))) {
    throw std::invalid_argument("every game object already has its transform");
  }
  if (!AcceptsComponents()) return nullptr;
  std::unique_ptr<Component> component = TypeRegistry::Instance().Create<Component>(typeName);
  return Attach(std::move(component));
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
  if (!info || !info->IsComponent()) return nullptr;
  for (auto& component : components_) {
    if (component->IsDestroyed()) continue;
    const Component& held = *component;
    // Compares the dynamic type, so a component derived from the named type does not match,
    // whereas the template GetComponent accepts it.
    if (std::type_index(typeid(held)) == info->Type()) return component.get();
  }
  return nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* added = component.get();
  added->gameObject_ = this;
  components_.push_back(std::move(component));
  ForgetCachedLookups();
  // Comes last because Awake and OnEnable may run inside this call, and they can already use
  // gameObject_ and find the component through look-ups.
  manager_->OnComponentAttached(*added);
  return added;
}

}  // namespace Engine
