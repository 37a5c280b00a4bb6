/*
 * Follows a unit from the lethal hit through its two seconds on the board to what comes after:
 * player units are deactivated and cached for the next room, enemies are destroyed. Death is
 * brought about by lowering current health through the attributes controller, and the unit
 * registry in UnitWorld then shows the outcome. ResetPlayerUnits brings the cached units back,
 * while DestroyEntity removes a unit for good. Time moves only when the host steps frames, so each
 * wait is counted exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/entities/EntityExtension.hpp"
#include "battle/units/BoardUnit.hpp"
#include "tests/battle/units/UnitWorld.hpp"

using Vantorel::GameStateNames;
using Vantorel::Core::Attributes::AttributeType;
using Vantorel::Core::Effects::EffectApplicationType;
using Vantorel::Core::Units::BoardUnit;
using Vantorel::Core::Units::UnitStates;
using Vantorel::Testing::Units::UnitWorld;
using Team = Vantorel::Core::Units::Teams::Teams;

namespace {

// Frames of a quarter second: the 2000 ms a dead unit lies on the board are exactly 8 of them.
constexpr double kQuarter = 0.25;

// The damage passes through the attributes controller like an ordinary hit, so death follows from
// the health change and is not set directly. A million is far beyond the 100 health of these
// units, whatever armour takes off.
void Kill(BoardUnit& unit) { unit.AttributesController()->ModifyAttribute(AttributeType::HealthCurrent, -1.0e6f); }

bool Contains(const std::vector<BoardUnit*>& units, const BoardUnit* unit) {
  return std::find(units.begin(), units.end(), unit) != units.end();
}

float Health(const BoardUnit& unit) { return unit.GetAttributeCurrentValue(AttributeType::HealthCurrent); }

}  // namespace

TEST(BoardUnitDeath, ALethalHitDefeatsThePlayerUnitWhichIsKeptDeactivatedAfterTwoSeconds) {
  UnitWorld world;
  BoardUnit* player = world.Spawn("T02", Team::Player, {0, 0});
  BoardUnit* enemy = world.Spawn("T02", Team::Enemies, {3, 0});
  world.SetState(GameStateNames::Combat);
  auto& ai = UnitWorld::AI(*player);
  std::vector<std::string> seen;
  world.units->OnUnitDeregistered().Add([&](BoardUnit* unit) { seen.push_back(unit == player ? "deregistered" : "?"); });
  // The registry is asked while the event runs, so the recorded text tells whether the unit had
  // already left it when its death was announced.
  player->OnDeath.Add([&] {
    seen.push_back(world.units->AreThereUnitsFromTeam(Team::Player) ? "died, still registered" : "died");
  });

  Kill(*player);
  // Deregistration comes first, so a death handler that looks at the registry no longer finds the
  // unit there.
  EXPECT_EQ(seen, (std::vector<std::string>{"deregistered", "died"}));
  EXPECT_EQ(player->CurrentState(), UnitStates::Defeat);
  EXPECT_FALSE(player->IsAlive());
  EXPECT_FALSE(player->IsValidTarget());
  EXPECT_EQ(ai.calls.back(), "StopAI");
  EXPECT_FALSE(world.agents->Contains(player->Agent()));
  EXPECT_FALSE(world.units->AreThereUnitsFromTeam(Team::Player));
  EXPECT_FALSE(world.units->BothTeamsHaveUnits());
  // With false as the last argument the list also holds cached dead units; with true, as checked
  // below, the dead one is left out.
  EXPECT_TRUE(Contains(world.units->GetTeamUnits(Team::Player, nullptr, false), player)) << "kept in the cache";
  EXPECT_TRUE(Contains(world.units->GetTeamUnits(Team::Enemies, nullptr, false), player))
      << "the cache comes with every team's full list";
  EXPECT_FALSE(Contains(world.units->GetTeamUnits(Team::Player, nullptr, true), player));
  EXPECT_EQ(Vantorel::Core::Entities::EntityExtension::GetName(player), "DECEASED");

  Kill(*player);
  EXPECT_EQ(seen.size(), 2u) << "a second lethal hit does nothing more";
  // A unit still alive would go to Victory on this state, even though the room was lost; a
  // defeated one has to stay as it is.
  world.SetState(GameStateNames::RoomDefeat);
  EXPECT_EQ(player->CurrentState(), UnitStates::Defeat) << "defeat is final";

  // Seven quarter seconds make 1.75 s, still short of the wait; the eighth frame reaches 2.0 s.
  world.Host().StepFrames(7, kQuarter);
  EXPECT_TRUE(player->gameObject().activeSelf());
  world.Host().StepFrame(kQuarter);
  EXPECT_FALSE(player->gameObject().activeSelf()) << "out of sight, waiting for the next room";
  EXPECT_FALSE(player->IsDestroyed());
  EXPECT_TRUE(enemy->gameObject().activeSelf());
}

TEST(BoardUnitDeath, AnEnemyIsDestroyedTwoSecondsAfterItsDeathAndNotCached) {
  UnitWorld world;
  world.Spawn("T02", Team::Player, {0, 0});
  // The Ref turns false once the unit is destroyed, which a raw pointer could not tell.
  Engine::Ref<BoardUnit> enemy = world.Spawn("T02", Team::Enemies, {3, 0});
  world.SetState(GameStateNames::Combat);
  int deregistered = 0;
  world.units->OnUnitDeregistered().Add([&](BoardUnit*) { ++deregistered; });

  Kill(*enemy);
  EXPECT_EQ(deregistered, 1);
  EXPECT_FALSE(Contains(world.units->GetTeamUnits(Team::Enemies, nullptr, false), enemy.Get()));
  EXPECT_FALSE(Contains(world.units->GetTeamUnits(Team::Player, nullptr, false), enemy.Get()));
  world.Host().StepFrames(7, kQuarter);
  EXPECT_TRUE(enemy);
  world.Host().StepFrame(kQuarter);
  EXPECT_FALSE(enemy) << "destroyed";
  // The enemy left the registry at its death, so its destruction two seconds later must not
  // announce it again.
  EXPECT_EQ(deregistered, 1) << "without a second deregistration";
}

TEST(BoardUnitDeath, AUnitDiesBelowOneHealth) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T02", Team::Player, {0, 0});
  auto& attributes = *unit->AttributesController();
  // Without armour (read as its floor of 0.01) damage is taken almost whole.
  attributes.ModifyAttribute(AttributeType::HealthCurrent, -98.5f);
  EXPECT_NEAR(Health(*unit), 1.5f, 0.01f);
  EXPECT_TRUE(unit->IsAlive());
  // From 100 health the first hit leaves about 1.5 and the unit lives. This one leaves about 0.5,
  // which is above zero but below one, and that already counts as dead.
  attributes.ModifyAttribute(AttributeType::HealthCurrent, -1.0f);
  EXPECT_NEAR(Health(*unit), 0.5f, 0.01f);
  EXPECT_FALSE(unit->IsAlive());
  EXPECT_EQ(unit->CurrentState(), UnitStates::Defeat);
}

TEST(BoardUnitDeath, TheNextRoomsResetBringsEveryPlayerUnitBackAsNew) {
  UnitWorld world;
  BoardUnit* fallen = world.Spawn("T02", Team::Player, {0, 0});
  BoardUnit* standing = world.Spawn("T02", Team::Player, {1, 0});
  world.Spawn("T02", Team::Enemies, {3, 0});
  world.SetState(GameStateNames::Combat);

  // Every change from here to FillMana, and the move after it, gives the reset something to undo
  // on a unit that never died: a modifier, lost health, another action, full mana and a position
  // off its tile.
  standing->AttributesController()->AddAttributeModifier(AttributeType::Power, EffectApplicationType::Additive, 0.5f, 0, 0);
  standing->AttributesController()->ModifyAttribute(AttributeType::HealthCurrent, -30.0f);
  standing->ChangeCurrentCombatActionToNext();
  standing->FillMana();
  standing->gameObject().transform().SetPosition({4, 2, 0});
  // An additive 0.5 on a base of 10 gives 15. The assertion makes sure the modifier took hold, or
  // the later check for 10 would prove nothing.
  ASSERT_NEAR(standing->GetAttributeCurrentValue(AttributeType::Power), 15.0f, 1e-4f);
  Kill(*fallen);
  world.SetState(GameStateNames::RoomVictory);
  // Eight frames complete the two seconds, so the fallen unit is already inactive and cached when
  // the reset comes.
  world.Host().StepFrames(8, kQuarter);
  ASSERT_FALSE(fallen->gameObject().activeSelf());

  std::vector<BoardUnit*> registered;
  int deregistered = 0;
  world.units->OnUnitRegistered().Add([&](BoardUnit* unit) { registered.push_back(unit); });
  world.units->OnUnitDeregistered().Add([&](BoardUnit*) { ++deregistered; });
  std::vector<std::string> fallenSeen;
  // These handlers are attached only after the death, so the list holds nothing but what the reset
  // itself raises.
  fallen->OnStateChange.Add([&](UnitStates state) { fallenSeen.push_back("state " + Engine::EnumToString(state)); });
  fallen->OnHealed.Add([&](float) { fallenSeen.push_back("healed"); });
  fallen->OnReset.Add([&] { fallenSeen.push_back("reset"); });

  world.units->ResetPlayerUnits();
  // The standing unit is announced again although it never left the registry, so a registration
  // handler must cope with a unit it already knows.
  EXPECT_EQ(registered, (std::vector<BoardUnit*>{standing, fallen})) << "registered first, then the fallen";
  EXPECT_EQ(deregistered, 0);
  // By the time the reset event is raised, the unit is Idle and healed, so its handlers see a
  // finished unit.
  EXPECT_EQ(fallenSeen, (std::vector<std::string>{"state Idle", "healed", "reset"}));
  for (BoardUnit* unit : {fallen, standing}) {
    SCOPED_TRACE(unit->gameObject().name());
    EXPECT_TRUE(unit->gameObject().activeSelf());
    EXPECT_TRUE(unit->IsAlive());
    EXPECT_TRUE(unit->IsValidTarget());
    EXPECT_EQ(unit->CurrentState(), UnitStates::Idle);
    EXPECT_NEAR(Health(*unit), 100.0f, 1e-3f);
    EXPECT_NEAR(unit->ManaController()->CurrentValue(), 50.01f, 1e-3f) << "the initial mana";
    EXPECT_NEAR(unit->GetAttributeCurrentValue(AttributeType::Power), 10.0f, 1e-4f) << "no modifiers";
    EXPECT_EQ(unit->GetCombatActionController()->currentCombatActionIndex(), 0u) << "the first action";
    EXPECT_EQ(unit->GetLogicPosition(), unit->TileCenterPosition());
    EXPECT_TRUE(world.agents->Contains(unit->Agent()));
    EXPECT_EQ(UnitWorld::AI(*unit).state, Vantorel::Core::Units::AI::AIState::Inactive);
  }
  // A fallen unit left in the cache after being registered again would be listed twice and make
  // this three.
  EXPECT_EQ(world.units->GetTeamUnits(Team::Player, nullptr, false).size(), 2u) << "the cache is empty";

  // The fallen unit was not left lying: its death's wait is long over and changes nothing now.
  world.Host().StepFrames(10, kQuarter);
  EXPECT_TRUE(fallen->gameObject().activeSelf());
}

TEST(BoardUnitDeath, AResetDuringTheDeathWaitIsNotUndoneByIt) {
  UnitWorld world;
  BoardUnit* unit = world.Spawn("T02", Team::Player, {0, 0});
  world.SetState(GameStateNames::Combat);
  Kill(*unit);
  // Only 0.75 s of the wait have passed at the reset. The eight frames after it carry the clock to
  // 2.75 s, past the moment at which the death would have put the unit away.
  world.Host().StepFrames(3, kQuarter);
  world.units->ResetPlayerUnits();
  world.Host().StepFrames(8, kQuarter);
  EXPECT_TRUE(unit->gameObject().activeSelf()) << "a unit alive again is not put away";
  EXPECT_TRUE(world.units->AreThereUnitsFromTeam(Team::Player));
}

TEST(BoardUnitDeath, CachedUnitsWhoseObjectIsGoneAreDroppedByTheReset) {
  UnitWorld world;
  BoardUnit* gone = world.Spawn("T02", Team::Player, {0, 0});
  BoardUnit* kept = world.Spawn("T02", Team::Player, {1, 0});
  Kill(*gone);
  Kill(*kept);
  // The object is destroyed directly, without DestroyEntity, while its unit sits in the cache. The
  // frame that follows lets the destruction finish before the reset goes through the cached units.
  Engine::Object::Destroy(&gone->gameObject());
  world.Host().StepFrame();

  std::vector<BoardUnit*> registered;
  world.units->OnUnitRegistered().Add([&](BoardUnit* unit) { registered.push_back(unit); });
  world.units->ResetPlayerUnits();
  EXPECT_EQ(registered, std::vector<BoardUnit*>{kept});
  EXPECT_EQ(world.units->GetTeamUnits(Team::Player, nullptr, false), std::vector<BoardUnit*>{kept});
}

TEST(BoardUnitDeath, DestroyingAUnitDeregistersItAndDropsItsSubscribersButTheAIDescriptions) {
  UnitWorld world;
  BoardUnit* player = world.Spawn("T02", Team::Player, {0, 0});
  Engine::Ref<BoardUnit> handle = player;
  int deregistered = 0;
  world.units->OnUnitDeregistered().Add([&](BoardUnit*) { ++deregistered; });
  player->OnStateChange.Add([](UnitStates) {});
  player->OnDeath.Add([] {});
  player->OnAIBehaviourDescriptionChange.Add([](const std::string&, const std::string&) {});

  // Deregistration and the loss of the handle are both visible at once, with no frame stepped in
  // between.
  player->DestroyEntity();
  EXPECT_EQ(deregistered, 1);
  EXPECT_FALSE(handle) << "destroyed";
  EXPECT_TRUE(world.units->GetTeamUnits(Team::Player, nullptr, false).empty()) << "a destroyed unit is not cached";
  // Its memory lasts to the end of the frame.
  EXPECT_FALSE(player->OnStateChange.HasSubscribers());
  EXPECT_FALSE(player->OnDeath.HasSubscribers());
  EXPECT_EQ(player->OnAIBehaviourDescriptionChange.Count(), 1u);
  EXPECT_FALSE(player->IsValidTarget());
  // The raw pointer may still be used here only because no frame has been stepped since the
  // destruction; after the StepFrame below it must not be touched.
  player->DestroyEntity();
  EXPECT_EQ(deregistered, 1) << "a second destruction does nothing";
  world.Host().StepFrame();
}
