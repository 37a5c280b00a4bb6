/*
 * Tests the unit tasks one by one, outside a running graph, and then a chase inside a small graph
 * of its own. Tasks are created by full name through the registry, given their unit and AI by
 * Init, and then asked or executed directly. They share no state with each other: the target lives
 * in the AI and the action order in the unit's controller, so a search made by one task is seen by
 * the next. Duel prepares a quiet fight in which only these calls act.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/ai/tasks/UnitTasks.hpp"
#include "battle/graph/ActionTask.hpp"
#include "battle/graph/ConditionalTask.hpp"
#include "tests/battle/ai/AIWorld.hpp"

namespace Vantorel::Testing::AI {
namespace {

using Core::Attributes::AttributeType;
using Level = RecordingLogger::Level;
using Strings = std::vector<std::string>;
using Team = Core::Units::Teams::Teams;
using BoardUnit = Core::Units::BoardUnit;

// These prefixes complete the names that the registry knows the tasks by; a graph's behaviorDatas
// uses the same full names.
const std::string kConditionals = "Vantorel.Core.Units.AI.Tasks.Conditionals.";
const std::string kActions = "Vantorel.Core.Units.AI.Tasks.Actions.";

// Registers the unit tasks on each call, so no test depends on another having run first. The task
// comes back without Init, which the caller has to call before using it.
std::unique_ptr<BehaviorData> MakeTask(const std::string& fullName) {
  Core::Units::AI::Tasks::RegisterUnitTasks();
  return GraphTypeRegistry::Default().CreateTask(fullName);
}

// A player Striker in the fight with its AI active on a graph that does nothing, so that only the
// tasks under test act, and an enemy Striker next to it (within the cast range of 1.0) whose AI
// is stopped.
struct Duel {
  // The members below are built before this body runs. Entering combat starts both AIs, which may
  // already pick targets, change the action order, strike and log. The enemy is therefore stopped
  // and the unit moved to the idle graph first, and only then are the target, the order, the
  // strike count and the log reset; resetting earlier would let those traces back in.
  Duel() {
    world.SetState(GameStateNames::Combat);
    AIWorld::AI(*enemy).StopAI();
    ai = &AIWorld::SetUp(*unit, AIWorld::IdleGraph());
    ai->StartAI();
    ai->ForgetLastTarget();
    unit->ResetCombatActionOrder();
    AIWorld::Strikes() = 0;
    world.logger->Clear();
  }

  // The cast stores the pointer as IAI*, the type the tasks read. Entries are checked by type, so
  // the kind of pointer matters and not just the key.
  ExtraDataDictionary Extra() const {
    return {{"BoardUnit", unit}, {"AI", static_cast<Core::Units::AI::IAI*>(ai)}};
  }
  template <class TTask>
  std::unique_ptr<TTask> Make(const std::string& fullName) const {
    auto task = MakeTask(fullName);
    // The type is checked while the first pointer still owns the task, so the throw below frees
    // it. Ownership moves over only after the check, and Init runs once the result owns the task.
    auto* typed = dynamic_cast<TTask*>(task.get());
    if (!typed) throw std::logic_error(fullName + " is not of the expected kind");
    task.release();
    std::unique_ptr<TTask> result(typed);
    result->Init({}, Extra());
    return result;
  }
  // The task object is destroyed at the end of this first statement and only its answer remains,
  // so this suits questions that finish at once and not the chase.
  bool Ask(const std::string& conditional) const {
    auto answer = Make<ConditionalTask>(kConditionals + conditional)->DoConditionalTask({});
    EXPECT_TRUE(answer.IsCompleted()) << conditional << " answers at once";
    return answer.GetResult();
  }
  // Returns void because ASSERT_TRUE leaves the function with a plain return; a failure ends this
  // helper, not the calling test.
  void SearchTarget() const {
    Engine::Ref<BoardUnit> chosen;
    ASSERT_TRUE(ai->TrySearchForNewTarget(*unit->currentAction(), chosen));
  }

  AIWorld world;
  BoardUnit* unit = world.Spawn(Team::Player, {1, 1});
  BoardUnit* enemy = world.Spawn(Team::Enemies, {2, 1});
  CoreGameplay::AIBehaviourGraph* ai = nullptr;
};

TEST(AITasks, EveryTaskIsRegisteredUnderItsFullNameAndShowsItsShortName) {
  const std::pair<std::string, std::string> cases[] = {
      {kConditionals + "CanUnitActConditionalTask", "CanUnitAct"},
      {kConditionals + "TrySearchForNewTargetConditionalTask", "TrySearchForNewTarget"},
      {kConditionals + "IsCurrentTargetAtCurrentActionCastRangeConditionalTask", "IsCurrentTargetAtCurrentActionCastRange"},
      {kConditionals + "IsCurrentTargetPossibleToActUponConditionalTask", "IsCurrentTargetPossibleToActUpon"},
      {kConditionals + "IsItPossibleToExecuteCurrentActionConditionalTask", "IsItPossibleToExecuteCurrentAction"},
      {kConditionals + "ShouldForgetLastTargetWithCurrentActionConditionalTask", "ShouldForgetLastTargetWithCurrentAction"},
      // A question by its base: only "ConditionalTask)" would be cut, so the name stays whole.
      {kActions + "MoveToTargetActionTask", "MoveToTargetActionTask)"},
      {kActions + "ExecuteCurrentCombatActionActionTask", "ExecuteCurrentCombatAction"},
      {kActions + "ChangeCurrentCombatActionToNextActionTask", "ChangeCurrentCombatActionToNext"},
      {kActions + "ResetActionListOrderActionTask", "ResetActionListOrder"},
      {kActions + "ForgetLastTargetActionTask", "ForgetLastTarget"},
  };
  for (const auto& [fullName, text] : cases) {
    SCOPED_TRACE(fullName);
    EXPECT_EQ(MakeTask(fullName)->ToString(), text);
  }
  EXPECT_NE(dynamic_cast<ConditionalTask*>(MakeTask(kActions + "MoveToTargetActionTask").get()), nullptr);
}

TEST(AITasks, InitReadsTheUnitAndTheAIFromTheExtraData) {
  auto task = MakeTask(kConditionals + "CanUnitActConditionalTask");
  // A typed null pointer matches the entry's type, so the first two calls fail because of the AI
  // entry alone: once missing, once an int. The third has both entries with null in them, which
  // Init accepts.
  BoardUnit* noUnit = nullptr;
  EXPECT_THROW(task->Init({}, {{"BoardUnit", noUnit}}), std::out_of_range) << "no AI entry";
  EXPECT_THROW(task->Init({}, {{"BoardUnit", noUnit}, {"AI", 3}}), ExtraDataTypeMismatchException);

  AIWorld world;
  Core::Units::AI::IAI* noAI = nullptr;
  task->Init({}, {{"BoardUnit", noUnit}, {"AI", noAI}});
  auto answer = dynamic_cast<ConditionalTask&>(*task).DoConditionalTask({});
  EXPECT_FALSE(answer.GetResult()) << "null stays null, and a task without its unit answers false";
  EXPECT_EQ(world.logger->Lines(Level::Warning), Strings{"[AI]CanUnitAct has no board unit to work on"});
}

TEST(AITasks, TheQuestionsAskTheAIAndTheUnit) {
  Duel duel;
  EXPECT_TRUE(duel.Ask("CanUnitActConditionalTask"));
  EXPECT_TRUE(duel.Ask("IsItPossibleToExecuteCurrentActionConditionalTask"));
  EXPECT_FALSE(duel.Ask("ShouldForgetLastTargetWithCurrentActionConditionalTask"));
  EXPECT_FALSE(duel.Ask("IsCurrentTargetPossibleToActUponConditionalTask")) << "no target yet";

  // The order matters from here on: this search sets the target that the next two questions need,
  // and the same question answered false just before it.
  EXPECT_TRUE(duel.Ask("TrySearchForNewTargetConditionalTask"));
  EXPECT_EQ(duel.ai->currentTarget(), duel.enemy);
  EXPECT_TRUE(duel.Ask("IsCurrentTargetPossibleToActUponConditionalTask"));
  EXPECT_TRUE(duel.Ask("IsCurrentTargetAtCurrentActionCastRangeConditionalTask"));

  duel.ai->PauseAI();
  EXPECT_FALSE(duel.Ask("CanUnitActConditionalTask"));
  EXPECT_FALSE(duel.Ask("IsItPossibleToExecuteCurrentActionConditionalTask"));
}

TEST(AITasks, TheCastRangeTestWithoutATargetAnswersFalseWithAWarning) {
  Duel duel;
  EXPECT_FALSE(duel.Ask("IsCurrentTargetAtCurrentActionCastRangeConditionalTask"));
  EXPECT_EQ(duel.world.logger->Lines(Level::Warning),
            Strings{"[AI]IsCurrentTargetAtCurrentActionCastRange: '" + duel.unit->gameObject().name() +
                    "' has no current target"});

  // This is a position, not a cell. The unit in cell (1, 1) stands at (1.5, 1.5), so 4.5 - 1.5
  // gives the 3 units. The search still finds the enemy, since it does not depend on the cast
  // range.
  duel.enemy->NonAiForceInstantPosition({4.5f, 1.5f});
  duel.SearchTarget();
  EXPECT_FALSE(duel.Ask("IsCurrentTargetAtCurrentActionCastRangeConditionalTask")) << "3 units away, reach 1";
}

TEST(AITasks, TheActionsChangeTheOrderAndTheTarget) {
  Duel duel;
  duel.SearchTarget();
  const auto& controller = *duel.unit->GetCombatActionController();
  // GetResult rethrows an error from the task, so a failing action cannot pass unnoticed. The
  // order is moved on first to give the reset something to undo.
  duel.Make<ActionTask>(kActions + "ChangeCurrentCombatActionToNextActionTask")->DoAction({}).GetResult();
  EXPECT_EQ(controller.currentCombatActionIndex(), 1u);
  duel.Make<ActionTask>(kActions + "ResetActionListOrderActionTask")->DoAction({}).GetResult();
  EXPECT_EQ(controller.currentCombatActionIndex(), 0u);
  duel.Make<ActionTask>(kActions + "ForgetLastTargetActionTask")->DoAction({}).GetResult();
  EXPECT_EQ(duel.ai->currentTarget(), nullptr);
}

TEST(AITasks, ExecutingStrikesALivingTargetAndQuietlySkipsADeadOne) {
  Duel duel;
  auto execute = duel.Make<ActionTask>(kActions + "ExecuteCurrentCombatActionActionTask");
  duel.SearchTarget();
  Engine::Task<void> strike = execute->DoAction({});
  ASSERT_TRUE(strike.IsCompleted());
  strike.GetResult();
  EXPECT_EQ(AIWorld::Strikes(), 1);

  // The same task object is used again, so what changes between the two calls is the enemy and not
  // the task.
  duel.enemy->AttributesController()->ModifyAttribute(AttributeType::HealthCurrent, -1000.0f);
  ASSERT_FALSE(duel.enemy->IsAlive());
  Engine::Task<void> none = execute->DoAction({});
  ASSERT_TRUE(none.IsCompleted());
  none.GetResult();
  EXPECT_EQ(AIWorld::Strikes(), 1) << "the action was not used";
  EXPECT_TRUE(duel.world.logger->Lines(Level::Error).empty());
}

TEST(AITasks, AChaseAloneInASelectorLeavesByTrueOnArrivalAndByFalseAfterATimeOut) {
  const nlohmann::json graph = nlohmann::json::parse(R"({
    "NodeLinks": [
      {"BaseNodeGUID": "entry", "PortName": "Next", "TargetNodeGUID": "chase"},
      {"BaseNodeGUID": "chase", "PortName": "True", "TargetNodeGUID": "arrived"},
      {"BaseNodeGUID": "chase", "PortName": "False", "TargetNodeGUID": "gaveUp"}
    ],
    "SerializedNodes": [
      {"guid": "entry", "entryPoint": true, "behaviorDatas": [], "serializedFieldsJson": "[]"},
      {"guid": "chase", "behaviorDatas": ["Vantorel.Core.Units.AI.Tasks.Actions.MoveToTargetActionTask"],
       "serializedFieldsJson": "[{}]", "behaviorExecuterType": "{\"SelectorNodeExecuter\":\"Vantorel.BehaviourGraph\"}"},
      {"guid": "arrived", "behaviorDatas": [], "serializedFieldsJson": "[]",
       "behaviorExecuterType": "{\"SequenceNodeExecuter\":\"Vantorel.BehaviourGraph\"}"},
      {"guid": "gaveUp", "behaviorDatas": [], "serializedFieldsJson": "[]",
       "behaviorExecuterType": "{\"SequenceNodeExecuter\":\"Vantorel.BehaviourGraph\"}"}
    ]
  })");
  const auto container = std::make_shared<GraphContainer>(GraphContainer::FromJson(graph));
  for (const bool reachable : {true, false}) {
    SCOPED_TRACE(reachable ? "reachable" : "unreachable");
    AIWorld world;
    BoardUnit* unit = world.Spawn(Team::Player, {0, 1});
    world.Spawn(Team::Enemies, {3, 1});
    auto& ai = AIWorld::SetUp(*unit, container);
    // With the agent off the unit cannot move, so only the time-out ends the chase. That takes
    // about 120 steps of 6 frames, some 720 frames, which is why the limit below is 1000.
    if (!reachable) ai.SetIsAgentEnabled(false);
    Engine::Ref<BoardUnit> chosen;
    // This graph has no search node, so the target must be chosen before the start; without one
    // the chase would answer false at once, even when the enemy is reachable.
    ASSERT_TRUE(ai.TrySearchForNewTarget(*unit->currentAction(), chosen));
    Strings nodes;
    ai.OnAIBehaviourNodeChange().Add([&](BehaviorNode* node) {
      // Skips null and the entry node, so the first two names kept are the chase and the node its
      // answer led to.
      if (node && node->Guid() != "entry") nodes.push_back(node->Guid());
    });
    ai.StartAI();
    ASSERT_GE(world.Host().StepUntil([&] { return nodes.size() >= 2; }, 1000), 0);
    EXPECT_EQ(nodes[0], "chase");
    EXPECT_EQ(nodes[1], reachable ? "arrived" : "gaveUp");
    EXPECT_EQ(ai.currentTarget() != nullptr, reachable);
  }
}

}  // namespace
}  // namespace Vantorel::Testing::AI
