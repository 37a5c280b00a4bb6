#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "presentation/views/assets/AssetReferenceProvider.hpp"
#include "presentation/views/assets/MissingComponentException.hpp"

namespace Vantorel::View::Common {

// Makes instances of object templates by id. The instances belong to the caller.
class AssetTemplateProvider : public AssetReferenceProvider<Engine::ObjectTemplate> {
 public:
  using AssetReferenceProvider<Engine::ObjectTemplate>::AssetReferenceProvider;

  // Loads the template (failing for an unknown id). With failIfParentIsNull and no parent it
  // answers false and makes nothing; otherwise it makes an instance under the parent, or at the
  // active scene's root without one.
  Engine::Task<std::pair<bool, Engine::GameObject*>> TryInstantiateTemplate(std::string id, Engine::Transform* parent,
                                                                            bool failIfParentIsNull);

  // The same, answering the component T of the instance's root; an instance whose root lacks
  // it fails the task and stays in the scene.
  template <class T>
  Engine::Task<std::pair<bool, T*>> TryInstantiateTemplate(std::string id, Engine::Transform* parent,
                                                           bool failIfParentIsNull) {
    return TypedSteps<T>(TryInstantiateTemplate(std::move(id), parent, failIfParentIsNull));
  }

  template <class T>
  Engine::Task<T*> InstantiateTemplate(std::string id, Engine::Transform* parent) {
    return RequiredSteps<T>(TryInstantiateTemplate(std::move(id), parent, false));
  }

 private:
  static Engine::Task<std::pair<bool, Engine::GameObject*>> InstantiateSteps(Engine::Task<std::shared_ptr<Engine::ObjectTemplate>> loading,
                                                                             Engine::Ref<Engine::Transform> parent,
                                                                             bool failIfParentIsNull);

  template <class T>
  static T* RootComponent(Engine::GameObject& instance) {
    T* component = instance.GetComponent<T>();
    if (!component) {
      throw MissingComponentException("[AssetTemplateProvider] The template '" + instance.name() +
                                      "' has no component " + Engine::TypeRegistry::Instance().NameOf<T>() +
                                      " on its root");
    }
    return component;
  }

  template <class T>
  static Engine::Task<std::pair<bool, T*>> TypedSteps(Engine::Task<std::pair<bool, Engine::GameObject*>> made) {
    std::pair<bool, Engine::GameObject*> result = co_await made;
    if (!result.first) co_return std::pair<bool, T*>{false, nullptr};
    co_return std::pair<bool, T*>{true, RootComponent<T>(*result.second)};
  }

  template <class T>
  static Engine::Task<T*> RequiredSteps(Engine::Task<std::pair<bool, Engine::GameObject*>> made) {
    std::pair<bool, Engine::GameObject*> result = co_await made;
    co_return RootComponent<T>(*result.second);
  }
};

}  // namespace Vantorel::View::Common
