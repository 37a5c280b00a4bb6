/*
 * Makes the AI class, the graph asset and the unit tasks available by name: the first two go into
 * the type registry, the tasks into the graph registry.
 */
#include "battle/ai/UnitAITypes.hpp"

#include "battle/ai/AIBehaviourGraph.hpp"
#include "battle/ai/GraphContainerAsset.hpp"
#include "battle/ai/tasks/UnitTasks.hpp"

namespace Vantorel::CoreGameplay {

void RegisterUnitAITypes(Engine::TypeRegistry& types, GraphTypeRegistry& graphTypes) {
  types.Register<AIBehaviourGraph, Core::Units::AI::IAI>("AIBehaviourGraph");
  types.Register<GraphContainerAsset>("GraphContainer");
  Core::Units::AI::Tasks::RegisterUnitTasks(graphTypes);
}

}  // namespace Vantorel::CoreGameplay
