/*
 * Hits inside the call and returns a task that is already completed, so nothing is left to await.
 */
#include "battle/abilities/DirectAbility.hpp"

namespace Vantorel {

Engine::Task<void> DirectAbility::Execute(Engine::Ref<Core::Entities::Entity> actor,
                                          Engine::Ref<Core::Entities::Entity> target) {
  Hit(actor.Get(), target.Get());
  return Engine::Tasks::CompletedTask();
}

}  // namespace Vantorel
