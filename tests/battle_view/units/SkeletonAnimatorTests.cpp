#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/attributes/AttributeType.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle_view/units/BoardUnitSkeletonAnimator.hpp"
#include "battle_view/units/BoardUnitView.hpp"
#include "platform/log/Log.hpp"
#include "tests/battle_view/units/UnitViewWorld.hpp"

using Vantorel::Core::Attributes::AttributeType;
using Vantorel::Core::Units::UnitStates;
using Vantorel::Testing::UnitViews::UnitViewWorld;
using Vantorel::View::Units::BoardUnitSkeletonAnimator;
using Team = UnitViewWorld::Team;

namespace {

// Which animation stood on track 0 at the end of each frame, as runs: (name, frames).
using Runs = std::vector<std::pair<std::string, int>>;

class SkeletonAnimatorTest : public ::testing::Test {
 protected:
  SkeletonAnimatorTest() {
    unit_ = world_.Spawn("T03", Team::Player);
    animator_ = UnitViewWorld::ViewOf(*unit_)->skeletonAnimator();
  }

  void SetPowerSpeed(float value) { unit_->AttributesController()->ModifyAttribute(AttributeType::PowerSpeed, value); }

  // Starts an attack as the battle does (the end-of-action feedback first) and records the
  // track until that feedback completes.
  Runs RecordAttack(int maxFrames = 400) {
    auto completion = unit_->CombatActionCompleteFeedbackRunner.RunFeedbacks();
    animator_->PlayAttackSequence();
    Runs runs;
    for (int frame = 0; frame < maxFrames && animator_->currentCombatActionStep() < 4; ++frame) {
      world_.Host().StepFrame();
      Record(runs);
    }
    // The feedback's wait notices the end within the next frames.
    EXPECT_GE(world_.Host().StepUntil([&] { return completion.IsCompleted(); }, 3), 0);
    return runs;
  }

  void Record(Runs& runs) const {
    const std::string name = UnitViewWorld::TrackZero(*unit_);
    if (runs.empty() || runs.back().first != name) runs.emplace_back(name, 0);
    ++runs.back().second;
  }

  UnitViewWorld world_;
  UnitViewWorld::BoardUnit* unit_ = nullptr;
  BoardUnitSkeletonAnimator* animator_ = nullptr;
};

::testing::AssertionResult RunsNear(const Runs& actual, const std::vector<std::pair<std::string, float>>& seconds) {
  std::string text;
  for (const auto& [name, frames] : actual) text += name + " x" + std::to_string(frames) + ", ";
  if (actual.size() != seconds.size()) return ::testing::AssertionFailure() << "runs: " << text;
  for (size_t i = 0; i < seconds.size(); ++i) {
    const int expected = static_cast<int>(seconds[i].second * 60.0f + 0.5f);
    // The frame that ends one step starts the next, and a second of summed frame times may
    // fall a hair short of 1 in float: a run may be up to two frames off.
    if (actual[i].first != seconds[i].first || std::abs(actual[i].second - expected) > 2) {
      return ::testing::AssertionFailure() << "run " << i << " differs; runs: " << text;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(SkeletonAnimatorTest, TheStepsOfAnAttackLastWhatThePowerSpeedAndCastTimeGiveAndEmptyStepsCostNoFrame) {
  // Cast time: 0.5 attacks per second, base steps 0.25, 0.25 and 0.5 s.
  struct Case {
    float powerSpeed;
    std::vector<std::pair<std::string, float>> steps;
  };
  const Case cases[] = {
      {1.0f, {{"Attack/Warmup", 0.25f}, {"Attack/Attack", 0.25f}, {"Attack/Recover", 0.5f}, {"Idle", 1.0f}}},
      {2.5f, {{"Attack/Warmup", 0.25f}, {"Attack/Attack", 0.25f}, {"Attack/Recover", 0.3f}}},
      // The time between uses equals preparation plus action: recovery and idle are skipped.
      {4.0f, {{"Attack/Warmup", 0.25f}, {"Attack/Attack", 0.25f}}},
      {8.0f, {{"Attack/Warmup", 0.125f}, {"Attack/Attack", 0.125f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "power speed " << c.powerSpeed);
    SetPowerSpeed(c.powerSpeed);
    EXPECT_TRUE(RunsNear(RecordAttack(), c.steps));
    EXPECT_EQ(animator_->currentCombatActionStep(), 4);
  }
}

TEST_F(SkeletonAnimatorTest, APowerSpeedChangeMidActionRetimesOnlyTheCurrentStep) {
  auto completion = unit_->CombatActionCompleteFeedbackRunner.RunFeedbacks();
  animator_->PlayAttackSequence();
  auto* skeleton = UnitViewWorld::SkeletonOf(*unit_);
  Runs runs;
  for (int frame = 0; frame < 20; ++frame) {
    world_.Host().StepFrame();
    Record(runs);
  }
  ASSERT_EQ(UnitViewWorld::TrackZero(*unit_), "Attack/Attack");
  EXPECT_FLOAT_EQ(skeleton->timeScale, 4.0f);
  // Another attribute changes nothing.
  unit_->AttributesController()->ModifyAttribute(AttributeType::MoveSpeed, 3.0f);
  EXPECT_FLOAT_EQ(skeleton->timeScale, 4.0f);
  // Power speed 8 makes the action step 0.125 s at once.
  SetPowerSpeed(8.0f);
  EXPECT_FLOAT_EQ(skeleton->timeScale, 8.0f);
  while (animator_->currentCombatActionStep() < 4 && runs.size() < 10) {
    world_.Host().StepFrame();
    Record(runs);
  }
  EXPECT_GE(world_.Host().StepUntil([&] { return completion.IsCompleted(); }, 3), 0);
  // The recovery and idle steps keep the durations of the sequence's start.
  ASSERT_EQ(runs.size(), 4U);
  EXPECT_EQ(runs[2].first, "Attack/Recover");
  EXPECT_NEAR(runs[2].second, 30, 1);
  EXPECT_EQ(runs[3].first, "Idle");
  EXPECT_NEAR(runs[3].second, 60, 2);
}

TEST_F(SkeletonAnimatorTest, TheHitFeedbackCompletesOnTheActionAnimationsHitEvent) {
  auto completion = unit_->CombatActionCompleteFeedbackRunner.RunFeedbacks();
  animator_->PlayAttackSequence();
  auto hit = unit_->CombatActionHitFeedbackRunner.RunFeedbacks();
  // "Hit" at half the action step: 0.25 + 0.125 s.
  const int frames = world_.Host().StepUntil([&] { return hit.IsCompleted(); }, 200);
  EXPECT_NEAR(frames, 23, 1);
  EXPECT_FALSE(completion.IsCompleted());
}

TEST_F(SkeletonAnimatorTest, AnAttackCutByAnotherStateStillEndsTheActionsFeedback) {
  for (UnitStates cut : {UnitStates::Stun, UnitStates::Defeat, UnitStates::Victory}) {
    SCOPED_TRACE(static_cast<int>(cut));
    auto completion = unit_->CombatActionCompleteFeedbackRunner.RunFeedbacks();
    unit_->OnStateChange.Invoke(UnitStates::Attack);
    world_.Host().StepFrames(5);
    unit_->OnStateChange.Invoke(cut);
    world_.Host().StepFrame();
    EXPECT_TRUE(completion.IsCompleted());
    EXPECT_FALSE(animator_->IsSequenceRunning());
  }
}

TEST(SkeletonAnimatorFallback, ContentWithoutItsEventsEndsTheHitAndDeathFeedbacksAfterTheirTimeWithAWarning) {
  Engine::ScopedLogCapture capture;
  UnitViewWorld world;
  // T02's skeleton fires no event; its actions have no cast time, so no step plays.
  auto* unit = world.Spawn("T02", Team::Player);
  ASSERT_NE(unit, nullptr);
  auto completion = unit->CombatActionCompleteFeedbackRunner.RunFeedbacks();
  unit->OnStateChange.Invoke(UnitStates::Attack);
  auto hit = unit->CombatActionHitFeedbackRunner.RunFeedbacks();
  EXPECT_NEAR(world.Host().StepUntil([&] { return hit.IsCompleted(); }, 200), 30, 1);

  unit->OnStateChange.Invoke(UnitStates::Defeat);
  auto death = unit->DeathFeedbackRunner.RunFeedbacks();
  // The one-second "Death" plus the margin.
  EXPECT_NEAR(world.Host().StepUntil([&] { return death.IsCompleted(); }, 200), 90, 1);
  int warnings = 0;
  for (const std::string& message : capture->Messages(Engine::LogType::Warning)) {
    if (message.find("ended without its animation event") != std::string::npos) ++warnings;
  }
  EXPECT_EQ(warnings, 2);
}

// The gameplay scene unloads while a unit's death animation still plays: the death feedback's
// wait must end with the view instead of asking the destroyed animator for its fallback time,
// and with the unit itself torn down (the whole board goes with the scene): the run of its
// death feedbacks outlives the unit and its views and must touch neither.
TEST_F(SkeletonAnimatorTest, AViewOrUnitDestroyedDuringTheDeathAnimationEndsTheDeathFeedbackWithoutTouchingIt) {
  for (const bool wholeUnit : {false, true}) {
    SCOPED_TRACE(wholeUnit ? "the unit" : "its view");
    auto* unit = world_.Spawn("T03", Team::Player);
    auto death = unit->DeathFeedbackRunner.RunFeedbacks();
    world_.Host().StepFrames(2);
    ASSERT_FALSE(death.IsCompleted()) << "the fade event has not come yet";
    Engine::Object::Destroy(wholeUnit ? &unit->gameObject() : &UnitViewWorld::ViewOf(*unit)->gameObject());
    EXPECT_GE(world_.Host().StepUntil([&] { return death.IsCompleted(); }, 10), 0);
  }
}
