#pragma once

#include "battle/graph/GraphTypeRegistry.hpp"

namespace Vantorel::Core::Units::AI::Tasks {

// Registers the unit's graph tasks under the full type names graph assets store them by, e.g.
// "Vantorel.Core.Units.AI.Tasks.Conditionals.CanUnitActConditionalTask". Names already there
// are left alone, so start-up and every test fixture may call it.
void RegisterUnitTasks(GraphTypeRegistry& registry = GraphTypeRegistry::Default());

}  // namespace Vantorel::Core::Units::AI::Tasks
