#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/random/Random.hpp"
#include "tests/battle/scenarios/RosterBattle.hpp"

namespace Vantorel::Testing::Scenarios {
namespace {

using Level = RecordingLogger::Level;
using Team = Core::Units::Teams::Teams;

const char* const kRoster[] = {"002", "003", "004"};

// Each side a block of up to ten rows, six empty columns between the two sides, the roster's
// cards in turn (the benchmark's fight).
struct Blocks {
  explicit Blocks(int perTeam) : rows(std::min(perTeam, 10)), columns((perTeam + rows - 1) / rows) {}
  int GridColumns() const { return 2 * columns + 6; }
  Engine::Vector2Int PlayerCell(int i) const { return {columns - 1 - i / rows, i % rows}; }
  Engine::Vector2Int EnemyCell(int i) const { return {columns + 6 + i / rows, rows - 1 - i % rows}; }
  int rows;
  int columns;
};

std::vector<std::string> Errors(RosterBattle& battle) {
  std::vector<std::string> errors = battle.logger->Lines(Level::Error);
  for (const auto& line : battle.logger->Lines(Level::Exception)) errors.push_back(line);
  return errors;
}

std::string Refusal(const std::string& card, const std::string& team, int limit) {
  return "[BoardUnit]Refused the unit '" + card + "' of team '" + team + "': the board already holds " +
         std::to_string(limit) + " units, the most its agent system moves (maxAgents)";
}

// More units than the crowd first has places for (128) fight to the end: the board's agent
// system grows instead of ending the process, and every unit takes part.
TEST(BigFight, FightsOfMoreUnitsThanTheFirstCrowdPlacesRunToTheirEnd) {
  for (int perTeam : {75, 150}) {
    SCOPED_TRACE(perTeam);
    Engine::Random::InitState(3);
    Engine::ScopedLogCapture capture;
    const Blocks blocks(perTeam);
    RosterBattle battle(blocks.GridColumns(), blocks.rows);
    for (int i = 0; i < perTeam; ++i) {
      ASSERT_NE(battle.Spawn(kRoster[i % 3], Team::Player, blocks.PlayerCell(i)), nullptr);
      ASSERT_NE(battle.Spawn(kRoster[(i + 1) % 3], Team::Enemies, blocks.EnemyCell(i)), nullptr);
    }
    EXPECT_EQ(battle.Agents().AgentCount(), 2 * perTeam);
    const RoomOutcome outcome = battle.Fight(60 * 120);
    EXPECT_TRUE(outcome.decided) << "still undecided after two minutes of game time";
    EXPECT_FALSE(outcome.survivors.empty());
    const std::vector<std::string> errors = Errors(battle);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(capture->Count(Engine::LogType::Error) + capture->Count(Engine::LogType::Exception), 0u);
  }
}

// A unit past the board's limit is refused with an error line naming the limit, nothing of it
// stays on the board, and the fight goes on with the others.
TEST(BigFight, AUnitPastTheBoardsLimitIsRefusedAndTheOthersFightOn) {
  Engine::Random::InitState(7);
  Engine::ScopedLogCapture capture;
  RosterBattle battle(8, 4);
  Engine::NavigationSettings settings = battle.Agents().Settings();
  settings.maxAgents = 5;
  battle.Agents().SetSettings(settings);

  const char* roster[] = {"002", "003", "004"};
  for (int row = 0; row < 3; ++row) {
    EXPECT_NE(battle.Spawn(roster[row], Team::Player, {0, row}), nullptr);
    Core::Units::BoardUnit* enemy = battle.Spawn(roster[row], Team::Enemies, {7, row});
    EXPECT_EQ(enemy != nullptr, row < 2) << "row " << row;
  }
  EXPECT_EQ(battle.logger->Lines(Level::Error), std::vector<std::string>{Refusal("004", "Enemies", 5)});
  battle.Host().StepFrame();
  EXPECT_EQ(battle.UnitsOnBoard().size(), 5u) << "the refused unit was made after all";
  EXPECT_EQ(battle.units->GetTeamUnits(Team::Enemies, nullptr, true).size(), 2u);
  EXPECT_EQ(battle.Agents().AgentCount(), 5);

  // A unit that reaches registration when the board has filled up meanwhile (here a stray
  // agent took its place) is refused there and destroyed.
  Core::Units::BoardUnit* late = battle.units->GetTeamUnits(Team::Enemies, nullptr, true).back();
  const std::string lateName = late->gameObject().name();
  battle.units->DeregisterUnit(late, Core::Units::BoardUnitDeregistrationOrigin::Destroy);
  Engine::GameObject* stray = Engine::GameObject::Create("Stray agent");
  battle.Agents().Add(stray->AddComponent<Engine::NavMeshAgent>());
  ASSERT_TRUE(battle.Agents().IsFull());
  battle.logger->Clear();
  battle.units->RegisterUnit(late);
  EXPECT_EQ(battle.logger->Lines(Level::Error), std::vector<std::string>{Refusal(lateName, "Enemies", 5)});
  battle.Host().StepFrame();
  EXPECT_EQ(battle.UnitsOnBoard().size(), 4u);
  Engine::Object::Destroy(stray);
  battle.Host().StepFrame();

  battle.logger->Clear();
  const RoomOutcome outcome = battle.Fight(60 * 120);
  EXPECT_TRUE(outcome.decided);
  const std::vector<std::string> errors = Errors(battle);
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(capture->Count(Engine::LogType::Error) + capture->Count(Engine::LogType::Exception), 0u);
}

// The cheaper avoidance of a crowded board starts above the settings' crowdedAgents: a fight of
// fewer units plays exactly as with the fine avoidance at every size.
TEST(BigFight, TheCrowdedAvoidanceLeavesASmallFightAsItWas) {
  auto fight = [](int crowdedAgents) {
    Engine::Random::InitState(11);
    Engine::ScopedLogCapture capture;
    const Blocks blocks(12);
    RosterBattle battle(blocks.GridColumns(), blocks.rows);
    Engine::NavigationSettings settings = battle.Agents().Settings();
    settings.crowdedAgents = crowdedAgents;
    battle.Agents().SetSettings(settings);
    for (int i = 0; i < 12; ++i) {
      battle.Spawn(kRoster[i % 3], Team::Player, blocks.PlayerCell(i));
      battle.Spawn(kRoster[(i + 1) % 3], Team::Enemies, blocks.EnemyCell(i));
    }
    return battle.Fight(60 * 120);
  };
  const RoomOutcome preset = fight(Engine::NavigationSettings{}.crowdedAgents);
  const RoomOutcome fine = fight(0);
  ASSERT_TRUE(preset.decided);
  EXPECT_EQ(preset.frames, fine.frames);
  EXPECT_EQ(preset.won, fine.won);
  EXPECT_EQ(preset.survivors, fine.survivors);
}

}  // namespace
}  // namespace Vantorel::Testing::Scenarios
