/*
 * Checks which unit an AI picks as its target and when that target may be acted upon. Each test
 * spawns units around one searcher, describes a search through TargetingAction and runs it against
 * the AI. A search leaves its result in two places, the out parameter and the AI's current target,
 * and the later question about acting reads only the current target, so a search has to come
 * first. Candidates are compared in the order they were spawned, which settles ties.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "battle/graph/NotImplementedException.hpp"
#include "tests/battle/ai/AIWorld.hpp"

namespace Vantorel::Testing::AI {
namespace {

using Core::Attributes::AttributeType;
using Core::Units::CalculatedAttributeType;
using Core::Units::TargetingAttributeScope;
using Core::Units::TargetingPreference;
using Core::Units::TargetingType;
using Scope = TargetingAttributeScope;
using Team = Core::Units::Teams::Teams;
using BoardUnit = Core::Units::BoardUnit;

// A player unit at cell (2, 1) facing a row of enemies made by each test.
struct Searcher {
  AIWorld world;
  BoardUnit* unit = world.Spawn(Team::Player, {2, 1});
  CoreGameplay::AIBehaviourGraph& ai = AIWorld::SetUp(*unit, AIWorld::IdleGraph());

  // Runs one search and checks that its three results agree: the returned flag, the out parameter
  // and the current target. This holds for a failed search too, which must leave the current
  // target null and not keep an earlier one.
  BoardUnit* Search(const Core::CombatActions::CombatAction& action) {
    Engine::Ref<BoardUnit> chosen;
    const bool found = ai.TrySearchForNewTarget(action, chosen);
    EXPECT_EQ(found, chosen.Get() != nullptr);
    EXPECT_EQ(chosen.Get(), ai.currentTarget()) << "the chosen unit becomes the current target";
    return chosen.Get();
  }
};

// Takes a positive amount and passes it on negated, as a change to the current health: 50 leaves a
// unit of 100 at half.
void TakeHealth(BoardUnit& unit, float amount) {
  unit.AttributesController()->ModifyAttribute(AttributeType::HealthCurrent, -amount);
}

TEST(AITargeting, PicksTheMinimumOrMaximumAndTheFirstListedOfEqualValues) {
  // The scope decides which of the last two settings counts: Calculated compares the calculated
  // value, Attributes the attribute. The other one is a filler, so the HealthMax in the distance
  // and tier cases has no say in the result.
  struct Case {
    const char* name;
    Scope scope;
    TargetingPreference preference;
    AttributeType attribute;
    CalculatedAttributeType calculated;
    int expected;  // index into the enemies, in the order they were registered
  };
  // Enemies: 0 at cell (0, 1), squared distance 4, tier 0, full health; 1 at (4, 1), squared
  // distance 4, tier 2, half health; 2 at (5, 3), squared distance 13, tier 1, full health.
  const Case cases[] = {
      {"equal distances: the first listed", Scope::Calculated, TargetingPreference::Min, AttributeType::HealthMax,
       CalculatedAttributeType::Distance, 0},
      {"the farthest", Scope::Calculated, TargetingPreference::Max, AttributeType::HealthMax,
       CalculatedAttributeType::Distance, 2},
      {"the highest tier", Scope::Calculated, TargetingPreference::Max, AttributeType::HealthMax,
       CalculatedAttributeType::MergeTier, 1},
      {"the lowest tier", Scope::Calculated, TargetingPreference::Min, AttributeType::HealthMax,
       CalculatedAttributeType::MergeTier, 0},
      {"full health before half health", Scope::Calculated, TargetingPreference::Max, AttributeType::HealthMax,
       CalculatedAttributeType::HealthPercentage, 0},
      {"the weakest by health percentage", Scope::Calculated, TargetingPreference::Min, AttributeType::HealthMax,
       CalculatedAttributeType::HealthPercentage, 1},
      {"the lowest current health", Scope::Attributes, TargetingPreference::Min, AttributeType::HealthCurrent,
       CalculatedAttributeType::Distance, 1},
      {"equal attribute values: the first listed", Scope::Attributes, TargetingPreference::Max,
       AttributeType::HealthMax, CalculatedAttributeType::Distance, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps the lost health and the spawn order from carrying over, so
    // index 0 is again the first enemy listed.
    Searcher searcher;
    std::vector<BoardUnit*> enemies = {searcher.world.Spawn(Team::Enemies, {0, 1}, 0),
                                       searcher.world.Spawn(Team::Enemies, {4, 1}, 2),
                                       searcher.world.Spawn(Team::Enemies, {5, 3}, 1)};
    TakeHealth(*enemies[1], 50.0f);
    auto action = TargetingAction(TargetingType::Unit, c.scope, c.preference, c.attribute, c.calculated);
    EXPECT_EQ(searcher.Search(*action), enemies[static_cast<size_t>(c.expected)]);
  }
}

TEST(AITargeting, TiesFollowTheServicesOrderNotThePositions) {
  Searcher searcher;
  // Both enemies stand 2 units from the searcher at (2, 1). The right one is spawned first, so a
  // choice by position from left to right would fail here.
  BoardUnit* right = searcher.world.Spawn(Team::Enemies, {4, 1});
  BoardUnit* left = searcher.world.Spawn(Team::Enemies, {0, 1});
  auto nearest = TargetingAction(TargetingType::Unit, Scope::Calculated, TargetingPreference::Min);
  EXPECT_EQ(searcher.Search(*nearest), right);
  EXPECT_NE(searcher.Search(*nearest), left);
}

TEST(AITargeting, CandidatesAreTheValidUnitsOfTheSearchedTeamWithoutTheSearcher) {
  Searcher searcher;
  BoardUnit* ally = searcher.world.Spawn(Team::Player, {3, 1});
  BoardUnit* enemy = searcher.world.Spawn(Team::Enemies, {4, 1});
  // The two searches differ in the team. The ally is 1 unit away and the enemy 2, so the enemy
  // search would return the ally if it did not filter by team; the ally search would return the
  // searcher, at distance 0, if it did not leave it out.
  auto nearestEnemy = TargetingAction(TargetingType::Unit, Scope::Calculated, TargetingPreference::Min);
  auto nearestAlly = TargetingAction(TargetingType::Unit, Scope::Calculated, TargetingPreference::Min,
                                     AttributeType::HealthMax, CalculatedAttributeType::Distance, 1.0f,
                                     Core::Units::Teams::RelativeTeams::SameTeam);

  EXPECT_EQ(searcher.Search(*nearestEnemy), enemy);
  EXPECT_EQ(searcher.Search(*nearestAlly), ally) << "the searcher itself is no candidate, though nearest";

  enemy->SetIsValidTarget(false);
  EXPECT_EQ(searcher.Search(*nearestEnemy), nullptr) << "no valid enemy: no target, and the search fails";
}

TEST(AITargeting, SelfTargetingChoosesTheUnitItself) {
  Searcher searcher;
  searcher.world.Spawn(Team::Enemies, {3, 1});
  // The enemy 1 unit away must not matter: a self action does not look for a nearest unit of the
  // other team.
  auto self = TargetingAction(TargetingType::Self, Scope::Calculated, TargetingPreference::Min);
  EXPECT_EQ(searcher.Search(*self), searcher.unit);
}

TEST(AITargeting, UnknownTargetingSettingsRaiseTheirErrors) {
  Searcher searcher;
  searcher.world.Spawn(Team::Enemies, {3, 1});
  Engine::Ref<BoardUnit> chosen;

  auto untyped = TargetingAction(static_cast<TargetingType>(0), Scope::Calculated, TargetingPreference::Min);
  EXPECT_THAT([&] { searcher.ai.TrySearchForNewTarget(*untyped, chosen); },
              ::testing::ThrowsMessage<std::out_of_range>(
                  ::testing::StrEq("Combat Action's TargetingType {combatAction.TargetingType} is not expected")));

  // The number is cast to an enum value without a name. The expected message names the scope,
  // Calculated, and not the number, so only the scope tells a reader of the log where to look.
  auto unknownValue = TargetingAction(TargetingType::Unit, Scope::Calculated, TargetingPreference::Min,
                                      AttributeType::HealthMax, static_cast<CalculatedAttributeType>(12345));
  EXPECT_THAT([&] { searcher.ai.TrySearchForNewTarget(*unknownValue, chosen); },
              ::testing::ThrowsMessage<NotImplementedException>(::testing::StrEq(
                  "[" + searcher.unit->gameObject().name() + "][Calculated] not implemented in targeting logic")));

  auto unknownScope = TargetingAction(TargetingType::Unit, static_cast<Scope>(7), TargetingPreference::Min);
  EXPECT_THROW(searcher.ai.TrySearchForNewTarget(*unknownScope, chosen), std::out_of_range);
  // Here the scope and the calculated value are both known, which leaves the preference as the
  // only setting that can raise the error.
  auto unknownPreference = TargetingAction(TargetingType::Unit, Scope::Calculated, static_cast<TargetingPreference>(0));
  EXPECT_THROW(searcher.ai.TrySearchForNewTarget(*unknownPreference, chosen), std::out_of_range);
}

TEST(AITargeting, ATargetCanBeActedUponWhenValidOfTheSearchedTeamAndInReach) {
  Searcher searcher;
  BoardUnit* enemy = searcher.world.Spawn(Team::Enemies, {3, 1});
  // The enemy at (3, 1) is exactly 1 unit away. Reach 1.0 therefore tests the edge of the range,
  // 0.5 falls short, and the self action has the reach but the wrong team, so each refusal has one
  // cause.
  auto reachOne = TargetingAction(TargetingType::Unit, Scope::Calculated, TargetingPreference::Min,
                                  AttributeType::HealthMax, CalculatedAttributeType::Distance, 1.0f);
  auto reachHalf = TargetingAction(TargetingType::Unit, Scope::Calculated, TargetingPreference::Min,
                                   AttributeType::HealthMax, CalculatedAttributeType::Distance, 0.5f);
  auto self = TargetingAction(TargetingType::Self, Scope::Calculated, TargetingPreference::Min,
                              AttributeType::HealthMax, CalculatedAttributeType::Distance, 1.0f);

  EXPECT_FALSE(searcher.ai.IsCurrentTargetPossibleToActUpon(*reachOne)) << "no target yet";
  // Called for its effect: it makes the enemy the current target that the next three checks ask
  // about.
  searcher.Search(*reachOne);
  EXPECT_TRUE(searcher.ai.IsCurrentTargetPossibleToActUpon(*reachOne)) << "a distance equal to the range is in range";
  EXPECT_FALSE(searcher.ai.IsCurrentTargetPossibleToActUpon(*reachHalf));
  EXPECT_FALSE(searcher.ai.IsCurrentTargetPossibleToActUpon(*self)) << "a self action searches the own team";

  // No search runs between this and the check, so the target is dropped by the change itself.
  enemy->SetIsValidTarget(false);
  EXPECT_EQ(searcher.ai.currentTarget(), nullptr) << "an enemy leaving the fight is forgotten";
}

}  // namespace
}  // namespace Vantorel::Testing::AI
