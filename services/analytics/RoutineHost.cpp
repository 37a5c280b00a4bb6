#include "services/analytics/RoutineHost.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"

namespace BrannicGames::Firebase {
namespace {

Engine::Ref<RoutineHost>& Host() {
  static Engine::Ref<RoutineHost> instance;
  return instance;
}

}  // namespace

RoutineHost* RoutineHost::Instance() {
  auto& instance = Host();
  if (!instance) {
    // Named after the engine's base type of components, as the engine names such hosts.
    Engine::GameObject* object = Engine::GameObject::Create("Behaviour");
    instance = object->AddComponent<RoutineHost>();
  }
  return instance.Get();
}

}  // namespace BrannicGames::Firebase
