/*
 * Looks the objective up in a freshly built path map, drops the result and returns an already
 * completed task.
 */
#include "app_core/template_leftovers/QuestObjectiveHelper.hpp"

#include "app_core/template_leftovers/ObjectiveIdToEventPathMap.hpp"

namespace Vantorel {

// The quantity and the force flag are unnamed because they have no effect.
Engine::Task<void> QuestObjectiveHelper::RaiseEvent(Mvp::QuestObjective objective, int, bool) {
  const auto paths = Mvp::ObjectiveIdToEventPathMap::ObjectiveIdToEventPath();
  (void)paths.find(objective);
  return Engine::Tasks::CompletedTask();
}

}  // namespace Vantorel
