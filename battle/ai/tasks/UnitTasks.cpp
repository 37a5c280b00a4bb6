/*
 * Enters the unit's conditions and actions into a graph registry, each under a full name made of a
 * namespace prefix and its class name. RegisterUnitTasks lists them, and the Register helper
 * builds each name and skips those already present. Stored graphs refer to tasks by these strings,
 * so the strings must agree with the graph assets.
 */
#include "battle/ai/tasks/UnitTasks.hpp"

#include <string>

#include "battle/ai/tasks/actions/ChangeCurrentCombatActionToNextActionTask.hpp"
#include "battle/ai/tasks/actions/ExecuteCurrentCombatActionActionTask.hpp"
#include "battle/ai/tasks/actions/ForgetLastTargetActionTask.hpp"
#include "battle/ai/tasks/actions/MoveToTargetActionTask.hpp"
#include "battle/ai/tasks/actions/ResetActionListOrderActionTask.hpp"
#include "battle/ai/tasks/conditionals/CanUnitActConditionalTask.hpp"
#include "battle/ai/tasks/conditionals/IsCurrentTargetAtCurrentActionCastRangeConditionalTask.hpp"
#include "battle/ai/tasks/conditionals/IsCurrentTargetPossibleToActUponConditionalTask.hpp"
#include "battle/ai/tasks/conditionals/IsItPossibleToExecuteCurrentActionConditionalTask.hpp"
#include "battle/ai/tasks/conditionals/ShouldForgetLastTargetWithCurrentActionConditionalTask.hpp"
#include "battle/ai/tasks/conditionals/TrySearchForNewTargetConditionalTask.hpp"

namespace Vantorel::Core::Units::AI::Tasks {
namespace {

// The closing dot belongs to the prefix, because Register joins prefix and name with nothing
// between them.
constexpr const char* kConditionals = "Vantorel.Core.Units.AI.Tasks.Conditionals.";
constexpr const char* kActions = "Vantorel.Core.Units.AI.Tasks.Actions.";

// The class and its name are passed separately and nothing checks that they agree, so a wrong
// pairing would compile and register the class under another task's name.
template <class TTask>
void Register(GraphTypeRegistry& registry, const char* space, const char* name) {
  std::string fullName = std::string(space) + name;
  // The first registration of a name wins and later calls leave it in place. The string is moved
  // only after HasTask has read it.
  if (!registry.HasTask(fullName)) registry.RegisterTask<TTask>(std::move(fullName));
}

}  // namespace

void RegisterUnitTasks(GraphTypeRegistry& registry) {
  using namespace Conditionals;
  using namespace Actions;
  // Renaming a class does not change the string beside it. Changing the string breaks the graphs
  // that store the old name, as the registry would no longer find it.
  Register<CanUnitActConditionalTask>(registry, kConditionals, "CanUnitActConditionalTask");
  Register<TrySearchForNewTargetConditionalTask>(registry, kConditionals, "TrySearchForNewTargetConditionalTask");
  Register<IsCurrentTargetAtCurrentActionCastRangeConditionalTask>(
      registry, kConditionals, "IsCurrentTargetAtCurrentActionCastRangeConditionalTask");
  Register<IsCurrentTargetPossibleToActUponConditionalTask>(registry, kConditionals,
                                                            "IsCurrentTargetPossibleToActUponConditionalTask");
  Register<IsItPossibleToExecuteCurrentActionConditionalTask>(registry, kConditionals,
                                                              "IsItPossibleToExecuteCurrentActionConditionalTask");
  Register<ShouldForgetLastTargetWithCurrentActionConditionalTask>(
      registry, kConditionals, "ShouldForgetLastTargetWithCurrentActionConditionalTask");
  // From here on the tasks are actions and take the other prefix, for example
  // Vantorel.Core.Units.AI.Tasks.Actions.MoveToTargetActionTask.
  Register<MoveToTargetActionTask>(registry, kActions, "MoveToTargetActionTask");
  Register<ExecuteCurrentCombatActionActionTask>(registry, kActions, "ExecuteCurrentCombatActionActionTask");
  Register<ChangeCurrentCombatActionToNextActionTask>(registry, kActions, "ChangeCurrentCombatActionToNextActionTask");
  Register<ResetActionListOrderActionTask>(registry, kActions, "ResetActionListOrderActionTask");
  Register<ForgetLastTargetActionTask>(registry, kActions, "ForgetLastTargetActionTask");
}

}  // namespace Vantorel::Core::Units::AI::Tasks
