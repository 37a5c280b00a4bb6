/*
 * Turns a template id into a scene instance: a plain function starts the load, then a coroutine
 * awaits it and instantiates the result.
 */
#include "presentation/views/assets/AssetTemplateProvider.hpp"

namespace Vantorel::View::Common {

Engine::Task<std::pair<bool, Engine::GameObject*>> AssetTemplateProvider::TryInstantiateTemplate(
    std::string id, Engine::Transform* parent, bool failIfParentIsNull) {
  // The parent is wrapped in a Ref before the wait, so its destruction can be noticed afterwards.
  return InstantiateSteps(LoadObject(std::move(id)), Engine::Ref<Engine::Transform>(parent), failIfParentIsNull);
}

Engine::Task<std::pair<bool, Engine::GameObject*>> AssetTemplateProvider::InstantiateSteps(
    Engine::Task<std::shared_ptr<Engine::ObjectTemplate>> loading, Engine::Ref<Engine::Transform> parent, bool failIfParentIsNull) {
  std::shared_ptr<Engine::ObjectTemplate> objectTemplate = co_await loading;
  // A parent destroyed while the template loaded counts as none.
  Engine::Transform* under = parent.Get();
  // Tested only after the load, so an unknown id fails the task even without a parent.
  if (failIfParentIsNull && !under) co_return std::pair<bool, Engine::GameObject*>{false, nullptr};
  co_return std::pair<bool, Engine::GameObject*>{true, objectTemplate->Instantiate(under)};
}

}  // namespace Vantorel::View::Common
