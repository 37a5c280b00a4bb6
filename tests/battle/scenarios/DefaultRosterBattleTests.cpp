#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.hpp"
#include "platform/random/Random.hpp"
#include "tests/battle/scenarios/RosterBattle.hpp"

namespace Vantorel::Testing::Scenarios {
namespace {

using Level = RecordingLogger::Level;
using Team = Core::Units::Teams::Teams;

struct Result {
  RoomOutcome outcome;
  std::vector<std::string> errors;
  size_t engineErrors = 0;
  int casts = 0;
  int storms = 0;
  int stuns = 0;
};

// Ironhide (melee, stunning shield bash), Ember Archer (chasing arrows, volley) and Stormcaller
// (chasing bolts, ticking storm) on each side of an 8 x 4 grid, until the room is decided.
Result FightThreeAgainstThree(int seed) {
  Engine::Random::InitState(seed);
  Engine::ScopedLogCapture capture;
  Result result;
  {
    RosterBattle battle(8, 4);
    const char* roster[] = {"002", "003", "004"};
    for (int row = 0; row < 3; ++row) {
      battle.Spawn(roster[row], Team::Player, {row == 0 ? 1 : 0, row});
      battle.Spawn(roster[row], Team::Enemies, {row == 0 ? 6 : 7, 3 - row});
    }
    result.outcome = battle.Fight(60 * 120);
    for (const auto& line : battle.logger->Lines(Level::Error)) result.errors.push_back(line);
    for (const auto& line : battle.logger->Lines(Level::Exception)) result.errors.push_back(line);
    for (const auto& line : battle.logger->Lines(Level::Log)) {
      result.casts += line.find("': cast '") != std::string::npos ? 1 : 0;
      result.storms += line.find("': cast '004_storm'") != std::string::npos ? 1 : 0;
      result.stuns += line.find("': effect 'StatusEffect: [Stun]") != std::string::npos ? 1 : 0;
    }
  }
  result.engineErrors = capture->Count(Engine::LogType::Error) + capture->Count(Engine::LogType::Exception);
  for (const auto& line : capture->Messages(Engine::LogType::Error)) result.errors.push_back(line);
  return result;
}

TEST(DefaultRosterBattle, ThreeAgainstThreeFightUntilTheRoomIsDecidedWithoutAnError) {
  const Result first = FightThreeAgainstThree(7);
  ASSERT_TRUE(first.outcome.decided) << "the room was still undecided after two minutes of game time";
  EXPECT_FALSE(first.outcome.survivors.empty());
  EXPECT_TRUE(first.errors.empty()) << first.errors.front();
  EXPECT_EQ(first.engineErrors, 0u);
  EXPECT_GT(first.casts, 20);
  EXPECT_GT(first.storms, 0) << "a Stormcaller filled its mana and cast its storm";
  EXPECT_GT(first.stuns, 0) << "an Ironhide's shield bash stunned someone";
  // Without views nothing holds an action to its animation, so units act at every run of their
  // graph and a room takes seconds of game time, not tens of them.
  EXPECT_GT(first.outcome.frames, 60);

  const Result again = FightThreeAgainstThree(7);
  EXPECT_EQ(again.outcome.frames, first.outcome.frames) << "the same seed plays the same room";
  EXPECT_EQ(again.outcome.won, first.outcome.won);
  EXPECT_EQ(again.outcome.survivors, first.outcome.survivors);
  EXPECT_EQ(again.casts, first.casts);
}

}  // namespace
}  // namespace Vantorel::Testing::Scenarios
