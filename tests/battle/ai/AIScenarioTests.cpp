#include <gtest/gtest.h>

#include <string>

#include "platform/loop/Time.hpp"
#include "tests/battle/ai/AIWorld.hpp"

namespace Vantorel::Testing::AI {
namespace {

using Level = RecordingLogger::Level;
using Team = Core::Units::Teams::Teams;

struct FightOutcome {
  int frames = -1;
  int strikes = 0;
  size_t playersLeft = 0;
  size_t enemiesLeft = 0;
};

// Two player Strikers on the left edge of the grid, two enemy Strikers on the right edge, every
// unit on the default graph; the fight runs at 60 frames a second until one team has no units.
FightOutcome Fight(float gameSpeed) {
  AIWorld world;
  world.Spawn(Team::Player, {0, 1});
  world.Spawn(Team::Player, {0, 2});
  world.Spawn(Team::Enemies, {5, 1});
  world.Spawn(Team::Enemies, {5, 2});
  Engine::Time::SetTimeScale(gameSpeed);
  world.SetState(GameStateNames::Combat);

  int starts = 0;
  for (const auto& line : world.logger->Lines(Level::Log)) {
    starts += line.find("] new AI State 'Active'") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(starts, 4) << "the fight starts every unit's AI";

  FightOutcome outcome;
  outcome.frames = world.Host().StepUntil([&] { return !world.units->BothTeamsHaveUnits(); }, 20000);
  outcome.strikes = AIWorld::Strikes();
  outcome.playersLeft = world.units->GetTeamUnits(Team::Player, nullptr, true).size();
  outcome.enemiesLeft = world.units->GetTeamUnits(Team::Enemies, nullptr, true).size();
  EXPECT_TRUE(world.logger->Lines(Level::Error).empty());
  EXPECT_TRUE(world.logger->Lines(Level::Exception).empty());
  return outcome;
}

TEST(AIScenario, TwoAgainstTwoFightUntilOneTeamIsGoneAndTwiceTheSpeedTakesHalfTheFrames) {
  const FightOutcome normal = Fight(1.0f);
  ASSERT_GT(normal.frames, 0) << "the fight came to an end";
  EXPECT_TRUE((normal.playersLeft == 0) != (normal.enemiesLeft == 0));
  // Two units of 100 health fell at 10 a strike; the losers struck fewer than 20 times, or both
  // winners would be gone too. No strike lands on a unit that already died.
  EXPECT_GE(normal.strikes, 20);
  EXPECT_LT(normal.strikes, 40);

  const FightOutcome fast = Fight(2.0f);
  ASSERT_GT(fast.frames, 0);
  EXPECT_NEAR(static_cast<double>(fast.frames) / normal.frames, 0.5, 0.1)
      << normal.frames << " frames at game speed 1, " << fast.frames << " at game speed 2";
}

}  // namespace
}  // namespace Vantorel::Testing::AI
