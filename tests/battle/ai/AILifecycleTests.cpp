/*
 * Drives a unit's AI through start, pause, stop, death, quitting and failure, and checks what
 * shows outside: the AI state, the node-change event and the logged lines. StartAI makes the first
 * graph run itself, and later runs come only as the world's host steps frames, so handlers are
 * added before the start and frame counts decide how many runs follow. The tests use a lone unit
 * on an idle graph, or their own AIWorld when they need an opponent. Two small tasks supply
 * failures, one when it acts and one already in Init.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app_core/build_setup/ThreadingUtility.hpp"
#include "app_core/game_states/GameStateNames.hpp"
#include "battle/graph/ActionTask.hpp"
#include "battle/graph/GraphTypeRegistry.hpp"
#include "platform/loop/Time.hpp"
#include "tests/battle/ai/AIWorld.hpp"

namespace Vantorel::Testing::AI {
namespace {

using Core::Attributes::AttributeType;
using Core::Units::UnitStates;
using Core::Units::AI::AIState;
using Level = RecordingLogger::Level;
using Strings = std::vector<std::string>;
using Team = Core::Units::Teams::Teams;
using BoardUnit = Core::Units::BoardUnit;

constexpr const char* kFailingTask = "Vantorel.Testing.AI.FailingActionTask";

class FailingActionTask final : public ActionTask {
 public:
  void Init(const ReflectionDataDictionary&, const ExtraDataDictionary&) override {}
  Engine::Task<void> DoAction(Engine::CancellationToken) override {
    return Engine::Tasks::FromException<void>(std::make_exception_ptr(std::runtime_error("the task broke")));
  }
};

constexpr const char* kNeedsExtraTask = "Vantorel.Testing.AI.NeedsExtraActionTask";

// Reads extra data that no unit hands its graph.
class NeedsExtraActionTask final : public ActionTask {
 public:
  void Init(const ReflectionDataDictionary&, const ExtraDataDictionary& extra) override {
    ReadExtraData<int>(extra, "Missing");
  }
  Engine::Task<void> DoAction(Engine::CancellationToken) override { return Engine::Tasks::CompletedTask(); }
};

// Builds a graph whose entry node holds the single task. The inner braces make one-element JSON
// arrays, and serializedFieldsJson is a string of JSON whose one empty object goes with the one
// task. The container carries just the task's name, so the type has to be registered by the time a
// unit builds the graph.
std::shared_ptr<const GraphContainer> GraphOfOneTask(const std::string& taskName) {
  nlohmann::json node = {{"guid", "entry"},
                         {"entryPoint", true},
                         {"behaviorDatas", {taskName}},
                         {"serializedFieldsJson", "[{}]"}};
  return std::make_shared<GraphContainer>(GraphContainer::FromJson({{"SerializedNodes", {node}}}));
}

// A player Striker with its AI set up on a graph that does nothing.
struct Lone {
  // Members initialise in the order of declaration: the unit needs the world, and both the AI and
  // the name need the unit, so the order must stay.
  AIWorld world;
  BoardUnit* unit = world.Spawn(Team::Player, {0, 1});
  CoreGameplay::AIBehaviourGraph& ai = AIWorld::SetUp(*unit, AIWorld::IdleGraph());
  std::string name = unit->gameObject().name();

  // rfind from position 0 can match only at the start of a line, so this is a prefix test; the
  // order of the lines is kept.
  Strings AILines(Level level) const {
    Strings lines;
    for (const auto& line : world.logger->Lines(level)) {
      if (line.rfind("[AI]", 0) == 0) lines.push_back(line);
    }
    return lines;
  }
  std::string StateLine(const char* state) const { return "[AI][" + name + "] new AI State '" + state + "'"; }
};

// The pause before the start and the unpause while Active only warn. Start, pause and unpause give
// the first three log lines, the reset gives the next Paused and Active, and the two stops give a
// single Inactive, because stopping a stopped AI adds neither a line nor a warning.
TEST(AILifecycle, EveryStateChangeIsLoggedOnceAndTheWrongCallsWarn) {
  Lone lone;
  lone.ai.PauseAI();
  EXPECT_EQ(lone.ai.AIState(), AIState::Inactive);
  lone.ai.StartAI();
  lone.ai.UnpauseAI();
  lone.ai.PauseAI();
  lone.ai.UnpauseAI();
  lone.ai.ResetAI();
  lone.ai.StopAI();
  lone.ai.StopAI();

  EXPECT_EQ(lone.AILines(Level::Log),
            (Strings{lone.StateLine("Active"), lone.StateLine("Paused"), lone.StateLine("Active"),
                     lone.StateLine("Paused"), lone.StateLine("Active"), lone.StateLine("Inactive")}));
  EXPECT_EQ(lone.AILines(Level::Warning),
            (Strings{"[AI]Couldn't PAUSE an inactive AI from '" + lone.name + "'",
                     "[AI]Couldn't UNPAUSE an unpaused AI from '" + lone.name + "'"}));
  EXPECT_EQ(lone.ai.AIState(), AIState::Inactive);
}

TEST(AILifecycle, ADeadUnitIsNeitherPausedNorUnpaused) {
  Lone lone;
  lone.ai.StartAI();
  lone.unit->AttributesController()->ModifyAttribute(AttributeType::HealthCurrent, -1000.0f);
  ASSERT_FALSE(lone.unit->IsAlive());
  EXPECT_EQ(lone.ai.AIState(), AIState::Inactive) << "death stops the AI";
  // Drops the lines of the start and the death, so the empty lists below speak for the two calls
  // alone. An inactive AI of a living unit would warn about the pause.
  lone.world.logger->Clear();

  lone.ai.PauseAI();
  lone.ai.UnpauseAI();
  EXPECT_TRUE(lone.AILines(Level::Log).empty());
  EXPECT_TRUE(lone.AILines(Level::Warning).empty());
  EXPECT_EQ(lone.ai.AIState(), AIState::Inactive);
}

TEST(AILifecycle, TheCurrentProcessNamesTheRunningNodeOrTheGapBetweenRuns) {
  AIWorld world;
  BoardUnit* unit = world.Spawn(Team::Player, {0, 1});
  world.Spawn(Team::Enemies, {5, 1});
  auto& ai = AIWorld::SetUp(*unit, world.DefaultGraph());
  EXPECT_EQ(ai.AICurrentProcess(), "Not Running");

  Strings nodes;
  // Added before the start because StartAI walks the graph itself until the chase has to wait: all
  // five nodes are seen without a frame being stepped.
  ai.OnAIBehaviourNodeChange().Add([&](BehaviorNode* node) { nodes.push_back(node ? node->Guid() : "null"); });
  ai.StartAI();
  EXPECT_EQ(nodes, (Strings{"entry", "canAct", "targetReady", "searchTarget", "chaseTarget"}));
  // The chase is a question despite its name, so its text keeps the whole name.
  EXPECT_EQ(ai.AICurrentProcess(), "MoveToTargetActionTask)");
  EXPECT_EQ(unit->AICurrentProcess(), "MoveToTargetActionTask)");

  ai.StopAI();
  EXPECT_EQ(ai.AICurrentProcess(), "Not Running");
  EXPECT_EQ(unit->CurrentState(), UnitStates::Idle) << "stopping ends the walk";
  EXPECT_EQ(nodes.back(), "chaseTarget") << "no node change reaches the unit once the AI stopped forwarding";

  // The idle graph finishes its run at once, so after the start the loop is waiting between two
  // runs.
  auto& idle = AIWorld::SetUp(*unit, AIWorld::IdleGraph());
  idle.StartAI();
  EXPECT_EQ(idle.AICurrentProcess(), "Restarting");
}

TEST(AILifecycle, TheGraphRunsEveryHundredMillisecondsOfGameTime) {
  struct Case {
    float timeScale;
    // 60 frames are 1 s of game time at scale 1, hence 10 runs of 100 ms, and 2 s at scale 2,
    // hence 20. The run made by StartAI is not included.
    int runsIn60Frames;
  };
  for (const Case c : {Case{1.0f, 10}, Case{2.0f, 20}}) {
    SCOPED_TRACE(c.timeScale);
    Lone lone;
    Engine::Time::SetTimeScale(c.timeScale);
    int runs = 0;
    lone.ai.OnAIBehaviourNodeChange().Add([&](BehaviorNode* node) { runs += node ? 1 : 0; });
    lone.ai.StartAI();
    EXPECT_EQ(runs, 1) << "the first run comes with the start";
    lone.world.Host().StepFrames(60);
    EXPECT_EQ(runs - 1, c.runsIn60Frames);

    lone.ai.PauseAI();
    lone.world.Host().StepFrames(60);
    EXPECT_EQ(runs - 1, c.runsIn60Frames) << "a paused AI runs nothing";
    EXPECT_EQ(lone.ai.AICurrentProcess(), "Not Running");
  }
}

TEST(AILifecycle, TheLoopEndsWhenTheApplicationQuits) {
  Lone lone;
  Engine::CancellationTokenSource quitting;
  ThreadingUtility::SetQuitToken(quitting.Token());
  int runs = 0;
  lone.ai.OnAIBehaviourNodeChange().Add([&](BehaviorNode* node) { runs += node ? 1 : 0; });
  lone.ai.StartAI();
  // Six frames are 100 ms: one run came with the start and one from the loop.
  lone.world.Host().StepFrames(6);
  ASSERT_EQ(runs, 2);

  quitting.Cancel();
  lone.world.Host().StepFrames(60);
  // The quit token does not belong to the world, so it is set back to an empty one; left
  // cancelled, it would still be in place for later tests.
  ThreadingUtility::SetQuitToken({});
  EXPECT_EQ(runs, 2);
}

TEST(AILifecycle, TheAgentsSpeedFollowsTheUnitsMoveSpeed) {
  Lone lone;
  EXPECT_FLOAT_EQ(lone.unit->Agent()->speed(), 2.0f);
  AIWorld::SetUp(*lone.unit, AIWorld::IdleGraph());  // a second set-up, as every fight makes
  lone.unit->AttributesController()->ModifyAttribute(AttributeType::MoveSpeed, 3.5f);
  EXPECT_FLOAT_EQ(lone.unit->Agent()->speed(), 3.5f);
}

TEST(AILifecycle, AFailingRunEndsTheLoopWithAnErrorNamingTheUnit) {
  auto& registry = GraphTypeRegistry::Default();
  if (!registry.HasTask(kFailingTask)) registry.RegisterTask<FailingActionTask>(kFailingTask);
  Lone lone;
  auto& ai = AIWorld::SetUp(*lone.unit, GraphOfOneTask(kFailingTask));
  int runs = 0;
  ai.OnAIBehaviourNodeChange().Add([&](BehaviorNode* node) { runs += node ? 1 : 0; });
  ai.StartAI();
  // Half a second has room for five more runs, so a count that stays at 1 shows that the whole
  // loop ended, not just one run.
  lone.world.Host().StepFrames(30);

  EXPECT_EQ(runs, 1);
  EXPECT_EQ(lone.AILines(Level::Error),
            Strings{"[AI][" + lone.name + "] behaviour graph failed, the AI loop ended: runtime_error: the task broke"});
  EXPECT_EQ(ai.AIState(), AIState::Active) << "the AI keeps its state until it is stopped or started again";
}

TEST(AILifecycle, AStartWithoutAGraphOrWithARepeatedKeyChangesNothing) {
  Lone lone;
  AIWorld::SetUp(*lone.unit, nullptr).StartAI();
  EXPECT_EQ(lone.AILines(Level::Error), Strings{"[AI][" + lone.name + "] has no behaviour graph to run"});
  EXPECT_EQ(lone.ai.AIState(), AIState::Inactive);

  // Sets the AI up directly to hand it extra data with a key that the AI's own entry already uses.
  // The clash comes up in StartAI, not in SetupAI, and is thrown to the caller instead of logged.
  lone.ai.SetupAI(Engine::Ref<BoardUnit>(lone.unit), Engine::Ref<Engine::NavMeshAgent>(lone.unit->Agent()),
                  lone.unit->GetCombatActionController(), AIWorld::IdleGraph(), {{"AI", 1}});
  EXPECT_THAT([&] { lone.ai.StartAI(); },
              ::testing::ThrowsMessage<std::invalid_argument>(::testing::HasSubstr("'AI' twice")));
  EXPECT_EQ(lone.ai.AIState(), AIState::Inactive);
}

TEST(AILifecycle, AUnitWhoseGraphCannotBeBuiltLogsOneErrorAndTheOthersFightOn) {
  // Graphs made in code, past the checks of a content load; each fails only when a unit builds it.
  auto entryWithFields = [](const std::string& fieldsJson) {
    nlohmann::json node = {
        {"guid", "entry"}, {"entryPoint", true}, {"behaviorDatas", nlohmann::json::array()},
        {"serializedFieldsJson", fieldsJson}};
    return GraphContainer::FromJson({{"SerializedNodes", {node}}});
  };
  struct Case {
    const char* name;
    GraphContainer graph;
    const char* fault;
  };
  // In the second case 1e400 is beyond the largest double, about 1.8e308, so the parser refuses
  // the text. Each fault is only the start of the message, which leaves the parser's own wording
  // open.
  const Case cases[] = {
      {"a value kind the format does not store",
       entryWithFields(R"([{"f": {"name": "f", "type": "int", "value": {"a": 1}}}])"),
       "invalid_argument: Behaviour graph asset: node 'entry' serializedFieldsJson entry 0: field 'f': "
       "Type not implemented"},
      {"a number out of range", entryWithFields(R"([{"f": {"name": "f", "type": "float", "value": 1e400}}])"),
       "invalid_argument: Behaviour graph asset: node 'entry' serializedFieldsJson: not valid JSON: "},
      {"a task whose Init cannot read its extra data", *GraphOfOneTask(kNeedsExtraTask),
       "out_of_range: The graph's extra data has no entry 'Missing'"},
  };
  auto& registry = GraphTypeRegistry::Default();
  if (!registry.HasTask(kNeedsExtraTask)) registry.RegisterTask<NeedsExtraActionTask>(kNeedsExtraTask);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AIWorld world;
    // The broken unit comes first, so that its start is tried before the other's.
    BoardUnit* broken = world.Spawn(Team::Player, {0, 1});
    BoardUnit* healthy = world.Spawn(Team::Enemies, {1, 1});
    AIWorld::SetTemplateGraph(*broken, c.graph);

    // The state change starts the units' AIs, so the broken graph has to be in place before it.
    // The build error must not escape from the broken unit's start, or the unit after it would not
    // be started.
    EXPECT_NO_THROW(world.SetState(GameStateNames::Combat));
    world.Host().StepFrames(30);

    const std::string prefix =
        "[AI][" + broken->gameObject().name() + "] behaviour graph could not be built, the AI did not start: ";
    const Strings errors = world.logger->Lines(Level::Error);
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_THAT(errors[0], ::testing::StartsWith(prefix + c.fault));
    EXPECT_EQ(AIWorld::AI(*broken).AIState(), AIState::Inactive);
    EXPECT_EQ(AIWorld::AI(*healthy).AIState(), AIState::Active);
    EXPECT_GT(AIWorld::Strikes(), 0) << "the other unit fights";
  }
}

TEST(AILifecycle, AUnitDestroyedMidChaseTakesItsAIWithItQuietly) {
  AIWorld world;
  BoardUnit* unit = world.Spawn(Team::Player, {0, 1});
  world.Spawn(Team::Enemies, {5, 1});
  AIWorld::SetUp(*unit, world.DefaultGraph()).StartAI();
  world.Host().StepFrames(12);
  ASSERT_EQ(unit->CurrentState(), UnitStates::Walk);

  Engine::Object::Destroy(&unit->gameObject());
  // A full second gives a loop or chase step that was still waiting the time to wake up after its
  // unit is gone.
  world.Host().StepFrames(60);
  EXPECT_TRUE(world.logger->Lines(Level::Error).empty());
}

}  // namespace
}  // namespace Vantorel::Testing::AI
