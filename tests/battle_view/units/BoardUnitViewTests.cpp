/*
 * Checks that a unit's view loads its skeleton, dresses it for tier and team, and turns unit
 * events into animations. The tests spawn units in a view world and read the skeleton, its skin
 * and the entry on animation track zero. After the spawn they mostly invoke the unit's state and
 * direction events directly, so the view is tested without playing a battle. Spawning spans
 * several frames, because the unit waits for its view before it becomes idle.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/units/BoardUnit.hpp"
#include "battle_view/units/BoardUnitSkeletonAnimator.hpp"
#include "battle_view/units/BoardUnitView.hpp"
#include "platform/log/Log.hpp"
#include "tests/battle_view/units/UnitViewWorld.hpp"

using Vantorel::Core::Units::UnitDirection;
using Vantorel::Core::Units::UnitStates;
using Vantorel::Testing::UnitViews::UnitViewWorld;
using Vantorel::View::Units::BoardUnitSkeletonAnimator;
using Team = UnitViewWorld::Team;

namespace {

// Matches a part of the message within one log type, so the same text logged at another level does
// not count.
bool Logged(Engine::ScopedLogCapture& capture, Engine::LogType type, const std::string& part) {
  for (const std::string& message : capture->Messages(type)) {
    if (message.find(part) != std::string::npos) return true;
  }
  return false;
}

class BoardUnitViewTest : public ::testing::Test {
 protected:
  UnitViewWorld world_;
};

}  // namespace

TEST_F(BoardUnitViewTest, TheBattleWaitsOnTheViewUntilTheSkeletonExistsAndThenIdles) {
  // Starts the spawn without waiting for it, so the test can see the unfinished state. The tier of
  // 2 is what the skin name T2 below comes from.
  auto spawn = world_.StartSpawn("T01", Team::Player, 2);
  // The skeleton's template loads on a later frame: the unit is held in its view set-up.
  ASSERT_FALSE(spawn.IsCompleted());
  int frames = world_.Host().StepUntil([&] { return spawn.IsCompleted(); }, 60);
  // Zero would mean the spawn had not waited at all, and a negative number that it never finished
  // within 60 frames.
  ASSERT_GT(frames, 0);
  auto* unit = spawn.GetResult().Get();
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->CurrentState(), UnitStates::Idle);
  auto* skeleton = UnitViewWorld::SkeletonOf(*unit);
  ASSERT_NE(skeleton, nullptr);
  EXPECT_EQ(skeleton->skeleton()->skinName(), "T2");
  EXPECT_EQ(UnitViewWorld::TrackZero(*unit), "Idle");
  EXPECT_TRUE(skeleton->state()->GetCurrent(0)->loop());
  EXPECT_EQ(skeleton->timeScale, 1.0f);
}

TEST_F(BoardUnitViewTest, EachTierShowsItsSkin) {
  for (int tier = 0; tier < 4; ++tier) {
    // The tier is also the column, so the four units stand on different cells.
    auto* unit = world_.Spawn("T01", Team::Player, tier, {tier, 0});
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(UnitViewWorld::SkeletonOf(*unit)->skeleton()->skinName(), "T" + std::to_string(tier));
  }
}

TEST_F(BoardUnitViewTest, AMissingSkeletonTemplateStillFinishesTheSetUpWithoutVisualsAndLogsIt) {
  // The capture has to be in place before the spawn, since the error is logged during the set-up.
  Engine::ScopedLogCapture capture;
  // Card 002 has no view metadata.
  auto* unit = world_.Spawn("002", Team::Player);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->CurrentState(), UnitStates::Idle);
  EXPECT_EQ(UnitViewWorld::SkeletonOf(*unit), nullptr);
  EXPECT_EQ(UnitViewWorld::ViewOf(*unit)->skeletonAnimator(), nullptr);
  EXPECT_TRUE(Logged(capture, Engine::LogType::Error, "could not make the skeleton of card '002'"));
  // State changes without a skeleton do nothing.
  unit->OnStateChange.Invoke(UnitStates::Walk);
}

TEST_F(BoardUnitViewTest, EnemiesAreTintedAndEveryUnitTurnsToItsFacing) {
  auto* player = world_.Spawn("T01", Team::Player, 0, {0, 0});
  auto* enemy = world_.Spawn("T01", Team::Enemies, 0, {3, 0});
  ASSERT_TRUE(player && enemy);
  EXPECT_EQ(UnitViewWorld::SkeletonOf(*player)->skeleton()->color, Engine::Color::White());
  EXPECT_EQ(UnitViewWorld::SkeletonOf(*enemy)->skeleton()->color, BoardUnitSkeletonAnimator::enemyColor);
  EXPECT_FLOAT_EQ(BoardUnitSkeletonAnimator::enemyColor.g, 198.0f / 255.0f);

  auto* skeleton = UnitViewWorld::SkeletonOf(*player)->skeleton();
  player->OnDirectionChanged.Invoke(UnitDirection::Left);
  EXPECT_EQ(skeleton->scaleX, -1.0f);
  // The value 0 is no facing that the view acts on. It is sent while the unit faces left, so a
  // fall back to the default of 1 would be noticed.
  player->OnDirectionChanged.Invoke(static_cast<UnitDirection>(0));
  EXPECT_EQ(skeleton->scaleX, -1.0f);
  player->OnDirectionChanged.Invoke(UnitDirection::Right);
  EXPECT_EQ(skeleton->scaleX, 1.0f);
  // Turning keeps the animation that plays.
  EXPECT_EQ(UnitViewWorld::TrackZero(*player), "Idle");
}

TEST_F(BoardUnitViewTest, EachStateBecomesItsAnimation) {
  auto* unit = world_.Spawn("T03", Team::Player);
  ASSERT_NE(unit, nullptr);
  struct Case {
    UnitStates state;
    const char* animation;
    bool loop;
  };
  // The order matters. Each state but the last follows one with a different animation, so a match
  // shows a real change, and the unknown value has to come right after Skill to find its warm-up
  // still playing.
  const Case cases[] = {
      {UnitStates::Walk, "Walk", true},     {UnitStates::Victory, "Victory", true}, {UnitStates::Merge, "Merge", true},
      {UnitStates::Stun, "Stun", true},     {UnitStates::Idle, "Idle", true},       {UnitStates::Defeat, "Death", false},
      {UnitStates::Attack, "Attack/Warmup", false}, {UnitStates::Skill, "Skill/Warmup", false},
      // A value outside the table leaves the animation running.
      {static_cast<UnitStates>(999), "Skill/Warmup", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animation);
    unit->OnStateChange.Invoke(c.state);
    EXPECT_EQ(UnitViewWorld::TrackZero(*unit), c.animation);
    // Lasting states repeat, while death and the warm-ups play once.
    EXPECT_EQ(UnitViewWorld::SkeletonOf(*unit)->state()->GetCurrent(0)->loop(), c.loop);
  }
}

TEST_F(BoardUnitViewTest, DefeatPlaysDeathOnceAndTheDeathFeedbackEndsAtItsEvent) {
  auto* unit = world_.Spawn("T01", Team::Player);
  ASSERT_NE(unit, nullptr);
  auto* skeleton = UnitViewWorld::SkeletonOf(*unit);
  int completions = 0;
  unit->OnStateChange.Invoke(UnitStates::Defeat);
  // The handler belongs to the track entry and not to the track, so it is added after the defeat
  // has put the death animation there.
  skeleton->state()->GetCurrent(0)->Complete.Add([&](Engine::TrackEntry&) { ++completions; });
  // Started in the same frame as the animation, so the frames counted below run from its
  // beginning: 0.5 s at 60 frames a second is 30.
  auto death = unit->DeathFeedbackRunner.RunFeedbacks();
  // "Death" fires at 0.5 s of the one-second animation.
  int frames = world_.Host().StepUntil([&] { return death.IsCompleted(); }, 120);
  EXPECT_NEAR(frames, 30, 1);
  // Two more seconds bring the total to about 2.5 s. A looping animation would have completed
  // twice by then, while one played once completes a single time and stays on the track.
  world_.Host().StepFrames(120);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(UnitViewWorld::TrackZero(*unit), "Death");
}
