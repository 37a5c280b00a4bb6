#pragma once

#include "battle/graph/GraphTypeRegistry.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace Vantorel::CoreGameplay {

// Registers what unit content names of the AI: the AI itself ("AIBehaviourGraph", for a
// template's "aiBehaviour"), behaviour-graph assets ("GraphContainer") and the graph tasks.
// Safe to call more than once.
void RegisterUnitAITypes(Engine::TypeRegistry& types = Engine::TypeRegistry::Instance(),
                         GraphTypeRegistry& graphTypes = GraphTypeRegistry::Default());

}  // namespace Vantorel::CoreGameplay
