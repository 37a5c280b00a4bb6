/*
 * Covers how a board unit comes into being, from the service's spawn call down to the unit's own
 * Setup, with a fresh UnitWorld for each test. Two tests spawn through world.Spawn and inspect the
 * finished unit. Two others make the bare entity and call Setup by hand, so that listeners or a
 * view are in place before set-up starts. The failure test calls SpawnBoardUnit itself and reads
 * the error out of the returned task. Between them they fix an order: the unit is configured
 * before its views finish, the origin's notification comes before the state change, and
 * registration sees an Idle unit.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app_core/feedbacks/ManualEventFeedback.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/BoardUnitArgs.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle/entities/EntityExtension.hpp"
#include "battle/stage_link/IGridController.hpp"
#include "tests/battle/units/UnitWorld.hpp"

using Vantorel::BoardUnitArgs;
using Vantorel::Core::Attributes::AttributeType;
using Vantorel::Core::Units::BoardUnit;
using Vantorel::Core::Units::BoardUnitSpawnOrigin;
using Vantorel::Core::Units::UnitStates;
using Vantorel::Testing::RecordingLogger;
using Vantorel::Testing::Units::UnitWorld;
using Team = Vantorel::Core::Units::Teams::Teams;

namespace {

// GetResult rethrows what the task failed with, so the exception's text becomes a value to
// compare. A task that succeeded gives "(no failure)", which makes the comparison fail with a
// readable message. An exception that does not derive from std::exception passes through to the
// test.
template <class T>
std::string FailureOf(Engine::Task<T>& task) {
  try {
    task.GetResult();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "(no failure)";
}

}  // namespace

TEST(BoardUnitSpawn, APlayerUnitStandsAtItsCellCentreNamedRegisteredAndAnnounced) {
  UnitWorld world;
  std::vector<BoardUnit*> registered;
  // The listener goes in before Spawn because registration happens inside that call. Its state
  // check runs at the moment of the event, so it shows what other listeners would find, not just
  // how the unit ends up.
  world.units->OnUnitRegistered().Add([&](BoardUnit* unit) {
    EXPECT_EQ(unit->CurrentState(), UnitStates::Idle) << "registered only after set-up";
    registered.push_back(unit);
  });

  BoardUnit* unit = world.Spawn("002", Team::Player, {1, 2}, 0, BoardUnitSpawnOrigin::Summon);
  ASSERT_NE(unit, nullptr);

  // A cell's centre is its index plus one half on each axis, so cell {1, 2} gives (1.5, 2.5).
  EXPECT_EQ(unit->GetLogicPosition(), (Engine::Vector2{1.5f, 2.5f}));
  EXPECT_EQ(unit->TileCenterPosition(), (Engine::Vector2{1.5f, 2.5f}));
  // The instance id is read back from the object because it is not known beforehand. Tier 0 shows
  // as T1, since the name counts tiers from one.
  EXPECT_EQ(unit->gameObject().name(),
            "[P] Ironhide(002)-T1-L1-R1 (id:" + std::to_string(unit->gameObject().GetInstanceID()) + ")");
  EXPECT_EQ(Vantorel::Core::Entities::EntityExtension::GetName(unit), unit->gameObject().name());
  EXPECT_EQ(unit->gameObject().parent(), world.playerParent);
  EXPECT_EQ(registered, std::vector<BoardUnit*>{unit});
  EXPECT_EQ(world.units->GetTeamUnits(Team::Player, nullptr, true), std::vector<BoardUnit*>{unit});
  EXPECT_TRUE(world.agents->Contains(unit->Agent())) << "a registered unit's agent is in the agent system";
  EXPECT_EQ(unit->CurrentState(), UnitStates::Idle);
  EXPECT_TRUE(unit->IsAlive());
  EXPECT_TRUE(unit->IsValidTarget());
  EXPECT_EQ(unit->team(), Team::Player);
  EXPECT_TRUE(unit->ConfigSetupCompleteTask().IsCompleted());

  // The game's template and card, as authored.
  EXPECT_FLOAT_EQ(unit->HitCheckRadius(), 0.5f);
  // The collider is looked up in the object's hierarchy and not asked of the unit, so the match is
  // checked against a separate source.
  auto* hitCheck = unit->gameObject().GetComponentInChildren<Engine::SphereCollider>();
  EXPECT_TRUE(unit->HitColliderEquals(hitCheck));
  EXPECT_FALSE(unit->HitColliderEquals(nullptr));
  EXPECT_FLOAT_EQ(unit->GetNavigationColliderRadius(), 0.4f);
  EXPECT_FLOAT_EQ(unit->Agent()->speed(), 2.0f) << "the agent moves at the unit's MoveSpeed";
  EXPECT_TRUE(unit->HasChaseTimeout());
  EXPECT_FLOAT_EQ(unit->SecondsToTimeoutChase(), 2.0f);
  EXPECT_FLOAT_EQ(unit->GetAttributeCurrentValue(AttributeType::HealthCurrent), 500.0f);
  EXPECT_EQ(unit->GetPossibleActions().size(), 2u);
  EXPECT_TRUE(unit->HasManaBasedAction());
  // Empty mana reads 0.01 and not 0, so code comparing it with exact zero would not see this unit
  // as empty.
  EXPECT_FLOAT_EQ(unit->ManaController()->CurrentValue(), 0.01f) << "Ironhide starts without mana";
}

TEST(BoardUnitSpawn, OriginsTiersAndTeamsShowInTheUnit) {
  UnitWorld world;
  struct Case {
    Team team;
    int tier;
    BoardUnitSpawnOrigin origin;
    std::string prefix;
  };
  // Tiers go in zero-based and the name adds one: 2 shows as T3 and 3 as T4. A negative tier is
  // raised to 0, so -2 shows as T1. The middle part of the name differs by team as well.
  const Case cases[] = {
      {Team::Player, 0, BoardUnitSpawnOrigin::Summon, "[P] Duelist(T02)-T1-L1-R1 (id:"},
      {Team::Player, 2, BoardUnitSpawnOrigin::Merge, "[P] Duelist(T02)-T3-L1-R1 (id:"},
      {Team::Enemies, 3, BoardUnitSpawnOrigin::Room, "[E] Duelist(T02)-T4-cP:1-rP:1 (id:"},
      {Team::Enemies, -2, BoardUnitSpawnOrigin::Room, "[E] Duelist(T02)-T1-cP:1-rP:1 (id:"},
  };
  int cell = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    // The four units share one world, so cell++ gives each its own column, from {0, 0} to {3, 0}.
    BoardUnit* unit = world.Spawn("T02", c.team, {cell++, 0}, c.tier, c.origin);
    ASSERT_NE(unit, nullptr);
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // means the name starts with the prefix. The id that follows is left unchecked.
    EXPECT_EQ(unit->gameObject().name().rfind(c.prefix, 0), 0u) << unit->gameObject().name();
    EXPECT_EQ(unit->Tier().ZeroBasedValue(), std::max(c.tier, 0));
    EXPECT_EQ(unit->gameObject().parent(), c.team == Team::Player ? world.playerParent : world.enemiesParent);
  }
}

TEST(BoardUnitSpawn, SummonAndMergeNotificationsComeAtTheEndOfSetUp) {
  UnitWorld world;
  // Made and set up by hand, so that the notifications can be watched from before set-up.
  for (BoardUnitSpawnOrigin origin : {BoardUnitSpawnOrigin::Summon, BoardUnitSpawnOrigin::Merge, BoardUnitSpawnOrigin::Room}) {
    // The entity exists here but is not set up yet, which leaves room to subscribe. world.Spawn
    // would return only after the notifications had gone out.
    BoardUnit* made = world.entities->SpawnBoardUnitEntity({0, 0}, &world.playerParent->transform());
    std::vector<std::string> seen;
    made->OnSummon.Add([&] { seen.push_back("summon:" + std::string(made->CurrentState() == UnitStates::Idle ? "idle" : "not idle")); });
    made->OnMerge.Add([&] { seen.push_back("merge"); });
    made->OnStateChange.Add([&](UnitStates state) { seen.push_back("state " + std::to_string(static_cast<int>(state))); });
    auto card = world.cards->cards.at("T01");
    auto setup = made->Setup(card, std::make_shared<Vantorel::Testing::FlatProgression>(Team::Player, "L1-R1", world.logger, world.stage),
                             0, Team::Player, origin);
    ASSERT_TRUE(setup.IsCompleted());
    // Called for its exception: a failure inside set-up is rethrown here instead of showing up as
    // a puzzling list below.
    setup.GetResult();
    std::vector<std::string> expected;
    // A summon listener runs before the unit is Idle, so it cannot count on the final state. Room
    // raises neither notification and leaves the state change alone. Comparing the whole list
    // checks the order and also that nothing else was raised.
    if (origin == BoardUnitSpawnOrigin::Summon) expected.push_back("summon:not idle");
    if (origin == BoardUnitSpawnOrigin::Merge) expected.push_back("merge");
    expected.push_back("state 100");
    EXPECT_EQ(seen, expected);
  }
}

TEST(BoardUnitSpawn, MissingCardsCellsAndParentsFailWithClearErrorsAndMakeNothing) {
  UnitWorld world;
  auto progression = std::make_shared<Vantorel::Testing::FlatProgression>(Team::Player, "L1-R1", world.logger, world.stage);
  // This config has an id but is never put into world.cards, so the cache lookup misses it.
  auto unknown = std::make_shared<Vantorel::UnitCardConfig>();
  unknown->SetID("099");
  // Taken before the six failing spawns and compared after them, so an object left behind by any
  // of them shows up as a difference.
  const int rootsBefore = world.Host().Scenes().GetActiveScene().rootCount();
  const size_t childrenBefore = static_cast<size_t>(world.playerParent->childCount());

  auto notCached = world.units->SpawnBoardUnit(BoardUnitArgs({0, 0}, progression, 0, unknown), Team::Player,
                                               BoardUnitSpawnOrigin::Summon, std::nullopt);
  EXPECT_EQ(FailureOf(notCached), "Couldn't spawn '099' because config is not cached on service");

  // T02 is a known card that this deck lacks, so the failure comes from the deck check and not
  // from the cache. std::nullopt in the neighbouring calls means there is no deck to check
  // against.
  Vantorel::Core::Units::IBoardUnitsService::UnitCardList deck{world.cards->cards.at("T01")};
  auto notInDeck = world.units->SpawnBoardUnit(BoardUnitArgs({0, 0}, progression, 0, world.Card("T02")), Team::Player,
                                               BoardUnitSpawnOrigin::Summon, deck);
  EXPECT_EQ(FailureOf(notInDeck), "Couldn't spawn 'T02' card because it isn't on possibility deck parameter");

  // These arguments are built without a cell, and reading the unset cell is what fails.
  auto noCell = world.units->SpawnBoardUnit(BoardUnitArgs(progression, 0, world.Card("T01")), Team::Player,
                                            BoardUnitSpawnOrigin::Summon, std::nullopt);
  EXPECT_EQ(FailureOf(noCell),
            "SpawnGridIndex currently does not have a valid value. Set it first! Maybe you are using an untreated "
            "serialized object");

  auto neutral = world.units->SpawnBoardUnit(BoardUnitArgs({0, 0}, progression, 0, world.Card("T01")), Team::Neutral,
                                             BoardUnitSpawnOrigin::Room, std::nullopt);
  EXPECT_EQ(FailureOf(neutral), "Couldn't spawn 'T01': there is no parent for team 'Neutral'");

  // The message comes from Setup, so the entity has already been made when this spawn fails. Its
  // removal waits for the end of a frame, and without the step below the child count at the end
  // would still include it.
  auto noProgression = world.units->SpawnBoardUnit(BoardUnitArgs({0, 0}, nullptr, 0, world.Card("T01")), Team::Player,
                                                   BoardUnitSpawnOrigin::Summon, std::nullopt);
  EXPECT_EQ(FailureOf(noProgression), "BoardUnit::Setup needs a card progression");
  world.Host().StepFrame();  // the half-made unit goes in the frame's destruction phase

  // The locator is reached through static calls and not through the world, so the grid has to be
  // registered again before the last spawn, which needs it.
  ServiceLocator::GameServices::DeregisterService<Vantorel::IGridController>();
  auto noGrid = world.units->SpawnBoardUnit(BoardUnitArgs({0, 0}, progression, 0, world.Card("T01")), Team::Player,
                                            BoardUnitSpawnOrigin::Summon, std::nullopt);
  EXPECT_EQ(FailureOf(noGrid), "GridController Singleton - There is no IGridController registered!");

  EXPECT_EQ(world.Host().Scenes().GetActiveScene().rootCount(), rootsBefore);
  EXPECT_EQ(static_cast<size_t>(world.playerParent->childCount()), childrenBefore);
  EXPECT_FALSE(world.units->AreThereUnitsFromTeam(Team::Player));

  // From a possibility deck that holds the card, the spawn goes through.
  ServiceLocator::GameServices::RegisterService<Vantorel::IGridController>(world.grid);
  auto fromDeck = world.units->SpawnBoardUnit(BoardUnitArgs({2, 1}, progression, 0, world.Card("T01")), Team::Player,
                                              BoardUnitSpawnOrigin::Summon, deck);
  ASSERT_TRUE(fromDeck.IsCompleted());
  EXPECT_NE(fromDeck.GetResult().Get(), nullptr);
}

TEST(BoardUnitSpawn, ViewsHoldSetUpAfterTheConfigurationIsApplied) {
  UnitWorld world;
  BoardUnit* unit = world.entities->SpawnBoardUnitEntity({0, 0}, &world.playerParent->transform());
  FeedbackSystem::ManualEventFeedback viewReady;
  // Set-up now waits for this feedback until the test calls Continue, which holds it open at the
  // point where the views are running.
  unit->ViewSetupFeedbackRunner.Subscribe(viewReady);
  auto setup = unit->Setup(world.cards->cards.at("T01"),
                           std::make_shared<Vantorel::Testing::FlatProgression>(Team::Player, "L1-R1", world.logger, world.stage),
                           0, Team::Player, BoardUnitSpawnOrigin::Summon);
  EXPECT_TRUE(unit->ConfigSetupCompleteTask().IsCompleted()) << "the views read the unit once configured";
  EXPECT_EQ(unit->gameObject().name().rfind("[P] Dummy(T01)-T1-L1-R1", 0), 0u);
  EXPECT_FALSE(setup.IsCompleted());
  EXPECT_EQ(static_cast<int>(unit->CurrentState()), 0) << "no state until set-up ends";
  // Combat normally starts the AI of a unit that is set up. Switching to it while set-up is held
  // shows that the unit does not react to game states yet.
  world.SetState(Vantorel::GameStateNames::Combat);
  EXPECT_EQ(Vantorel::Testing::Units::UnitWorld::AI(*unit).Count("StartAI"), 0) << "not yet answering the game states";

  viewReady.Continue();
  world.Host().StepFrame();
  ASSERT_TRUE(setup.IsCompleted());
  setup.GetResult();
  EXPECT_EQ(unit->CurrentState(), UnitStates::Idle);
  // viewReady is declared after world and is therefore destroyed first, so it must leave the
  // runner while the unit still exists.
  unit->ViewSetupFeedbackRunner.Unsubscribe(viewReady);
}
