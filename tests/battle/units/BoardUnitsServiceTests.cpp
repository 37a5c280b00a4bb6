/*
 * Checks the registry of board units: which units a team query returns, which changes are
 * announced, and how the agent system follows along. Units come in through world.Spawn and go out
 * through DeregisterUnit, ClearUnits or ResetService. A player unit that dies moves from its
 * team's list to a cache, and queries without onlyValidOnes append that cache even when the other
 * team is asked for. Results are compared as whole vectors, so their order is checked too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/units/BoardUnit.hpp"
#include "tests/battle/units/UnitWorld.hpp"

using Vantorel::Core::Units::BoardUnit;
using Vantorel::Core::Units::BoardUnitDeregistrationOrigin;
using Vantorel::Testing::RecordingLogger;
using Vantorel::Testing::Units::UnitWorld;
using Team = Vantorel::Core::Units::Teams::Teams;
using Units = std::vector<BoardUnit*>;

TEST(BoardUnitsService, RegistersAUnitOnceAndAnnouncesItOnce) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T01", Team::Player, {0, 0});
  int announced = 0;
  world.units->OnUnitRegistered().Add([&](BoardUnit*) { ++announced; });
  // Spawn has already registered the unit, so the listener added after it hears only this repeat.
  // The repeat must neither announce the unit nor add a second entry or agent.
  world.units->RegisterUnit(unit);
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(world.units->GetTeamUnits(Team::Player, nullptr, false), Units{unit});
  EXPECT_EQ(world.agents->AgentCount(), 1);
}

TEST(BoardUnitsService, TeamQueriesFollowTheirFlags) {
  UnitWorld world;
  BoardUnit* fallen = world.Spawn("T01", Team::Player, {0, 3});
  BoardUnit* self = world.Spawn("T01", Team::Enemies, {0, 0});
  BoardUnit* invalid = world.Spawn("T01", Team::Enemies, {1, 0});
  BoardUnit* mate = world.Spawn("T01", Team::Enemies, {2, 0});
  // Only the flag changes and the unit stays registered, so it separates the queries with
  // onlyValidOnes from those without.
  invalid->SetIsValidTarget(false);
  world.units->DeregisterUnit(fallen, BoardUnitDeregistrationOrigin::Death);

  EXPECT_EQ(world.units->GetTeamUnits(Team::Enemies, self, true), Units{mate}) << "valid ones without self";
  EXPECT_EQ(world.units->GetTeamUnits(Team::Enemies, self, false), (Units{self, invalid, mate, fallen}))
      << "self stays without onlyValidOnes, and the dead player units come last";
  EXPECT_EQ(world.units->GetTeamUnits(Team::Enemies, nullptr, true), (Units{self, mate}));
  EXPECT_FALSE(world.units->AreThereUnitsFromTeam(Team::Player)) << "the cache does not count";
  EXPECT_TRUE(world.units->AreThereUnitsFromTeam(Team::Enemies));
  EXPECT_FALSE(world.units->BothTeamsHaveUnits());
  EXPECT_TRUE(world.logger->Lines(RecordingLogger::Level::Warning).empty()) << "Player's list exists, though empty";
}

TEST(BoardUnitsService, AskingForATeamNeverRegisteredWarnsAndGivesTheCacheOnly) {
  UnitWorld world;
  BoardUnit* fallen = world.Spawn("T01", Team::Player, {0, 0});
  // Player now has a list that is empty, while Enemies never had one. Only the second kind brings
  // a warning.
  world.units->DeregisterUnit(fallen, BoardUnitDeregistrationOrigin::Death);
  EXPECT_EQ(world.units->GetTeamUnits(Team::Enemies, nullptr, false), Units{fallen});
  EXPECT_TRUE(world.units->GetTeamUnits(Team::Enemies, nullptr, true).empty());
  // One warning for each of the two queries above, so asking again is not silenced.
  EXPECT_EQ(world.logger->Lines(RecordingLogger::Level::Warning),
            std::vector<std::string>(2, "[BoardUnit]It was not possible to get units from team '[Enemies]'"));
}

TEST(BoardUnitsService, DeregisteringCachesOnlyPlayerDeathsAndAlwaysTakesTheAgentOut) {
  UnitWorld world;
  BoardUnit* died = world.Spawn("T01", Team::Player, {0, 0});
  BoardUnit* merged = world.Spawn("T01", Team::Player, {1, 0});
  BoardUnit* enemy = world.Spawn("T01", Team::Enemies, {2, 0});
  std::vector<BoardUnit*> left;
  world.units->OnUnitDeregistered().Add([&](BoardUnit* unit) { left.push_back(unit); });

  // Only the first unit is both a player unit and dead: the second leaves through Destroy and the
  // third is an enemy. All three are announced as they leave, but just the first can still be
  // found afterwards.
  world.units->DeregisterUnit(died, BoardUnitDeregistrationOrigin::Death);
  world.units->DeregisterUnit(merged, BoardUnitDeregistrationOrigin::Destroy);
  world.units->DeregisterUnit(enemy, BoardUnitDeregistrationOrigin::Death);
  EXPECT_EQ(left, (Units{died, merged, enemy}));
  EXPECT_EQ(world.units->GetTeamUnits(Team::Player, nullptr, false), Units{died});
  EXPECT_EQ(world.agents->AgentCount(), 0);
}

TEST(BoardUnitsService, ClearingAndResettingRaiseNothingAndKeepTheStageReferences) {
  UnitWorld world;
  BoardUnit* player = world.Spawn("T01", Team::Player, {0, 0});
  BoardUnit* fallen = world.Spawn("T01", Team::Player, {1, 0});
  BoardUnit* enemy = world.Spawn("T01", Team::Enemies, {2, 0});
  world.units->DeregisterUnit(fallen, BoardUnitDeregistrationOrigin::Death);
  world.units->SetUnitAsWinCondition(enemy);
  int events = 0;
  world.units->OnUnitRegistered().Add([&](BoardUnit*) { ++events; });
  world.units->OnUnitDeregistered().Add([&](BoardUnit*) { ++events; });

  world.units->ClearUnits(Team::Player);
  EXPECT_TRUE(world.units->GetTeamUnits(Team::Player, nullptr, false).empty()) << "list and cache";
  // Of the three agents, one left when its unit was deregistered and one with the clearing, so the
  // enemy's remains.
  EXPECT_EQ(world.agents->AgentCount(), 1);
  // Gives the reset a player unit to remove besides the enemy. The counter is then zeroed so that
  // it covers the reset alone.
  world.units->RegisterUnit(player);
  events = 0;

  world.units->ResetService();
  EXPECT_EQ(events, 0);
  EXPECT_EQ(world.agents->AgentCount(), 0);
  EXPECT_FALSE(world.units->AreThereUnitsFromTeam(Team::Enemies));
  EXPECT_EQ(world.units->GetWinConditionUnit(), enemy) << "kept until set again";
  // A spawn needs a parent for its team and fails without one, so this success shows that the
  // reset kept the parents.
  BoardUnit* next = world.Spawn("T01", Team::Enemies, {3, 0});
  EXPECT_EQ(next->gameObject().parent(), world.enemiesParent);
  EXPECT_EQ(world.agents->AgentCount(), 1);
}

TEST(BoardUnitsService, AUnitDestroyedWithoutLeavingIsSkippedByEveryQuery) {
  UnitWorld world;
  BoardUnit* gone = world.Spawn("T01", Team::Enemies, {0, 0});
  // The service is not told about this. Its queries must leave the unit out at once, before a
  // frame has carried out the destruction.
  Engine::Object::Destroy(&gone->gameObject());
  EXPECT_TRUE(world.units->GetTeamUnits(Team::Enemies, nullptr, false).empty());
  EXPECT_FALSE(world.units->AreThereUnitsFromTeam(Team::Enemies));
  // Lets the destruction finish, which takes the old agent out, so that the count at the end
  // covers only the new unit's.
  world.Host().StepFrames(2);
  BoardUnit* next = world.Spawn("T01", Team::Enemies, {0, 0});
  EXPECT_EQ(world.units->GetTeamUnits(Team::Enemies, nullptr, false), Units{next});
  EXPECT_EQ(world.agents->AgentCount(), 1) << "the gone unit's agent left the system with its object";
}
