#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/async/CancellationToken.hpp"
#include "tests/battle/ai/AIWorld.hpp"

namespace Vantorel::Testing::AI {
namespace {

using Core::Units::UnitStates;
using Team = Core::Units::Teams::Teams;
using BoardUnit = Core::Units::BoardUnit;
using Vector2 = Engine::Vector2;

// 100 ms of game time at 60 frames a second.
constexpr int kFramesPerStep = 6;

// A player Striker at cell (0, 1) that has chosen the enemy Striker standing 4 units away at
// cell (4, 1); its AI is active on a graph that does nothing, so only the chase moves it. Both
// navigation radii are 0.5.
struct Chase {
  explicit Chase(AIWorldOptions options = {}) : world(options) {
    chaser = world.Spawn(Team::Player, {0, 1});
    target = world.Spawn(Team::Enemies, {4, 1});
    ai = &AIWorld::SetUp(*chaser, AIWorld::IdleGraph());
    ai->StartAI();
    Engine::Ref<BoardUnit> chosen;
    EXPECT_TRUE(ai->TrySearchForNewTarget(*chaser->currentAction(), chosen));
  }

  Engine::Task<bool> Start() { return ai->MoveToTarget(source.Token()); }
  float Distance() const { return Vector2::Distance(chaser->GetLogicPosition(), target->GetLogicPosition()); }

  AIWorld world;
  BoardUnit* chaser = nullptr;
  BoardUnit* target = nullptr;
  CoreGameplay::AIBehaviourGraph* ai = nullptr;
  Engine::CancellationTokenSource source;
};

TEST(AIChase, StopsAtTheLargerOfTheCastRangeAndTheTwoBodiesPlusASliver) {
  struct Case {
    float castRange;
    float stopAtMost;   // the range the chase ends within
    float stopAtLeast;  // what a chase step (0.2 units at speed 2) and the bodies leave
  };
  const Case cases[] = {
      {0.8f, 1.01f, 0.95f},  // 0.8 is inside the bodies: the chase ends at 0.5 + 0.5 + 0.01
      {3.0f, 3.0f, 2.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.castRange);
    AIWorldOptions options;
    options.castRange = c.castRange;
    Chase chase(options);
    Engine::Task<bool> run = chase.Start();
    EXPECT_EQ(chase.chaser->CurrentState(), UnitStates::Walk);
    EXPECT_EQ(chase.chaser->Agent()->followTarget(), chase.target->Agent()) << "the chaser follows the target's agent";

    ASSERT_GE(chase.world.Host().StepUntil([&] { return run.IsCompleted(); }, 600), 0);
    EXPECT_TRUE(run.GetResult());
    EXPECT_LE(chase.Distance(), c.stopAtMost + 1e-4f);
    EXPECT_GE(chase.Distance(), c.stopAtLeast);
    EXPECT_EQ(chase.chaser->CurrentState(), UnitStates::Idle);
    EXPECT_EQ(chase.chaser->Agent()->followTarget(), nullptr) << "the agent stopped";
    EXPECT_EQ(chase.ai->currentTarget(), chase.target) << "an arrival keeps the target";
  }
}

TEST(AIChase, ATimeOutCountsOneFrameOfTimePerStep) {
  Chase chase;
  chase.ai->SetIsAgentEnabled(false);  // nothing moves the chaser: only the time-out can end the chase
  Engine::Task<bool> run = chase.Start();
  const int frames = chase.world.Host().StepUntil([&] { return run.IsCompleted(); }, 2000);
  ASSERT_GE(frames, 0);
  // 2 s of time-out at 1/60 s per step: about 120 steps of 100 ms, some 12 s of game time.
  const int steps = frames / kFramesPerStep;
  EXPECT_GE(steps, 119);
  EXPECT_LE(steps, 122);
  EXPECT_FALSE(run.GetResult());
  EXPECT_EQ(chase.ai->currentTarget(), nullptr) << "a chase that gives up forgets its target";
  EXPECT_EQ(chase.chaser->CurrentState(), UnitStates::Idle);
}

TEST(AIChase, WithoutATimeOutOnlyACancellationEndsAHopelessChase) {
  AIWorldOptions options;
  options.hasChaseTimeout = false;
  Chase chase(options);
  chase.ai->SetIsAgentEnabled(false);
  Engine::Task<bool> run = chase.Start();
  chase.world.Host().StepFrames(300 * kFramesPerStep);
  EXPECT_FALSE(run.IsCompleted()) << "300 steps and still chasing";

  chase.source.Cancel();
  ASSERT_TRUE(run.IsCompleted());
  EXPECT_TRUE(run.IsCanceled()) << "the cancellation ends the chase as such, so the graph's run ends Canceled";
  EXPECT_THROW(run.GetResult(), Engine::OperationCanceledException);
}

TEST(AIChase, GivesUpAtTheNextStepWhenTheTargetOrTheAIDropsOut) {
  struct Case {
    const char* name;
    std::function<void(Chase&)> interrupt;
  };
  const Case cases[] = {
      {"the target is no longer valid", [](Chase& chase) { chase.target->SetIsValidTarget(false); }},
      {"the AI is paused", [](Chase& chase) { chase.ai->PauseAI(); }},
      {"the target is destroyed", [](Chase& chase) { chase.target->DestroyEntity(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Chase chase;
    Engine::Task<bool> run = chase.Start();
    chase.world.Host().StepFrames(kFramesPerStep * 2);
    ASSERT_FALSE(run.IsCompleted());
    c.interrupt(chase);
    chase.world.Host().StepFrames(kFramesPerStep);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.GetResult());
    EXPECT_EQ(chase.ai->currentTarget(), nullptr);
    EXPECT_EQ(chase.chaser->CurrentState(), UnitStates::Idle);
  }
}

TEST(AIChase, WithoutATargetAnswersFalseWithAWarning) {
  Chase chase;
  chase.ai->ForgetLastTarget();
  Engine::Task<bool> run = chase.Start();
  ASSERT_TRUE(run.IsCompleted());
  EXPECT_FALSE(run.GetResult());
  EXPECT_EQ(chase.world.logger->Lines(RecordingLogger::Level::Warning),
            std::vector<std::string>{"[AI][" + chase.chaser->gameObject().name() + "] has no current target to chase"});
}

}  // namespace
}  // namespace Vantorel::Testing::AI
