/*
 * Covers team relations, unit names, the service that spawns units from templates, and the actions
 * a unit card gives for a tier. The grid is found through the global GameServices registry, so the
 * tests that spawn through the service fill or clear it themselves instead of relying on what an
 * earlier test left there. Creating the service is asynchronous: the host has to step frames
 * before the result of the task is read. The failure tests write small template folders of their
 * own, which keeps the cause of each error known.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle/entities/EntityExtension.hpp"
#include "battle/teams/TeamsUtils.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/EntityService.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/text/EnumNames.hpp"
#include "tests/battle/units/UnitWorld.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"

using ServiceLocator::GameServices;
using Vantorel::Core::Entities::EntityExtension;
using Vantorel::Core::Entities::EntityService;
using Vantorel::Core::Units::BoardUnit;
using Vantorel::Core::Units::Teams::RelativeTeams;
using Vantorel::Core::Units::Teams::TeamsUtils;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::RecordingLogger;
using Vantorel::Testing::Units::TestGrid;
using Vantorel::Testing::Units::UnitWorld;
using Team = Vantorel::Core::Units::Teams::Teams;

namespace {

// Starts the creation, gives it two frames to load the templates and takes the service out of the
// task. If loading failed, GetResult throws the stored error here, so a test that uses this helper
// expects the templates to be found.
std::shared_ptr<EntityService> Create(EngineHost& host) {
  auto created = EntityService::Create();
  host.StepFrames(2);
  return created.GetResult();
}

// Grid and services of one test, taken away again at its end.
struct GridRegistration {
  GridRegistration() {
    // Clearing first means the test grid is the one service registered, whatever ran before.
    GameServices::Clear();
    GameServices::RegisterService<Vantorel::IGridController>(std::make_shared<TestGrid>());
  }
  // Runs on every way out of the test, including an early return from an ASSERT and an exception.
  // It removes all services, not just the grid.
  ~GridRegistration() { GameServices::Clear(); }
};

}  // namespace

TEST(TeamsUtils, RelativeTeamsCountNeutralAsTheEnemySide) {
  struct Case {
    Team mine;
    RelativeTeams relative;
    Team expected;
  };
  // There are three teams but just two sides, and Neutral stands with Enemies. Its other team is
  // therefore Player, and its same team is Enemies rather than Neutral itself.
  const Case cases[] = {
      {Team::Player, RelativeTeams::OtherTeam, Team::Enemies}, {Team::Enemies, RelativeTeams::OtherTeam, Team::Player},
      {Team::Neutral, RelativeTeams::OtherTeam, Team::Player}, {Team::Player, RelativeTeams::SameTeam, Team::Player},
      {Team::Enemies, RelativeTeams::SameTeam, Team::Enemies}, {Team::Neutral, RelativeTeams::SameTeam, Team::Enemies},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::EnumToString(c.mine) + " " + Engine::EnumToString(c.relative));
    EXPECT_EQ(TeamsUtils::GetRelativeTeam(c.mine, c.relative), c.expected);
  }
}

TEST(EntityExtension, NamesTheLivingByTheirObjectAndEveryoneElseDeceased) {
  UnitWorld world;
  BoardUnit* alive = world.Spawn("T01", Team::Player, {0, 0});
  BoardUnit* dead = world.Spawn("T01", Team::Player, {1, 0});
  BoardUnit* destroyed = world.Spawn("T01", Team::Enemies, {2, 0});
  dead->SetIsAlive(false);
  // The names are read before a frame is stepped, so GetName receives a unit whose destruction was
  // requested in this same frame.
  Engine::Object::Destroy(&destroyed->gameObject());

  EXPECT_EQ(EntityExtension::GetName(alive), alive->gameObject().name());
  EXPECT_EQ(EntityExtension::GetName(dead), "DECEASED") << "even though its object keeps its name";
  EXPECT_EQ(EntityExtension::GetName(destroyed), "DECEASED");
  EXPECT_EQ(EntityExtension::GetName(nullptr), "DECEASED");
  world.Host().StepFrame();
}

TEST(EntityService, LoadsTheGamesTemplatesAndSpawnsUnitsAtCellCentresWithoutRotation) {
  GridRegistration grid;
  EngineHost host;
  auto service = Create(host);
  Engine::GameObject* parent = Engine::GameObject::Create("Enemy Units");
  parent->transform().SetPosition({0, 0, 0});
  // The parent is turned by 30 degrees so that a unit which merely took over its parent's rotation
  // would fail the angle check below.
  parent->transform().SetEulerAngles({0, 0, 30});

  BoardUnit* first = service->SpawnBoardUnitEntity({2, -1}, &parent->transform());
  BoardUnit* second = service->SpawnBoardUnitEntity({2, -1}, &parent->transform());
  // An ASSERT, since both pointers are dereferenced from here on.
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->gameObject().parent(), parent);
  for (BoardUnit* unit : {first, second}) {
    const Engine::Vector3 position = unit->transform().position();
    // The centre lies half a cell above the cell's coordinates: 2 + 0.5 = 2.5 and -1 + 0.5 = -0.5.
    EXPECT_NEAR(position.x, 2.5f, 1e-4f);
    EXPECT_NEAR(position.y, -0.5f, 1e-4f) << "two spawns on one cell stand together: the grid checks occupancy";
    // Compared as an angle with a tolerance, because cancelling the parent's 30 degrees leaves
    // rounding errors.
    EXPECT_LT(Engine::Quaternion::Angle(unit->transform().rotation(), Engine::Quaternion::identity()), 0.01f);
    EXPECT_EQ(static_cast<int>(unit->CurrentState()), 0) << "not set up";
  }
}

TEST(EntityService, SpawnsFailClearlyWithoutAGridOrTheExpectedComponentAndLeaveNothing) {
  Vantorel::Testing::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "Templates");
  // Both templates can be loaded, so the service is created normally. Their roots carry no
  // components, which matters only once something is spawned from them.
  std::ofstream(folder.Path() / "Templates" / "Unit.json")
      << R"({"$type": "ObjectTemplate", "address": "templates/BoardUnit", "root": {"name": "Bare"}})";
  std::ofstream(folder.Path() / "Templates" / "Ability.json")
      << R"({"$type": "ObjectTemplate", "address": "templates/AbilityEntity", "root": {"name": "Bare"}})";
  GameServices::Clear();
  EngineHost host(folder.Path());
  auto service = Create(host);
  // The baseline is taken after the service exists and before the first spawn. The spawns pass no
  // parent, so an object left behind by a failed one would appear among the roots.
  const int roots = host.Scenes().GetActiveScene().rootCount();

  try {
    service->SpawnBoardUnitEntity({0, 0}, nullptr);
    ADD_FAILURE() << "spawned without a grid";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "GridController Singleton - There is no IGridController registered!");
  }
  // With a grid registered the earlier error can no longer occur, and the spawns get as far as the
  // missing component.
  GridRegistration grid;
  EXPECT_THROW(service->SpawnBoardUnitEntity({0, 0}, nullptr), std::runtime_error);
  EXPECT_THROW(service->SpawnAbilityEntity({1, 1, 0}, nullptr), std::runtime_error);
  // One frame passes before counting, so that objects whose destruction takes effect with the
  // frame are not counted as leftovers.
  host.StepFrame();
  EXPECT_EQ(host.Scenes().GetActiveScene().rootCount(), roots);
}

TEST(EntityService, ABoardUnitWhoseGraphIsNotAGraphCannotBeMade) {
  Vantorel::Testing::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "Templates");
  std::ofstream(folder.Path() / "Templates" / "Unit.json") << R"({"$type": "ObjectTemplate", "address": "templates/BoardUnit",
    "root": {"name": "Unit", "components": [{"$type": "BoardUnit", "behaviour": {"$ref": "not/a/graph"}}]}})";
  std::ofstream(folder.Path() / "Templates" / "Ability.json")
      << R"({"$type": "ObjectTemplate", "address": "templates/AbilityEntity", "root": {"name": "Bare"}})";
  // The address in the template does resolve, but to a combat action config. This tests the check
  // on the asset's type, not the lookup of an unknown address.
  std::ofstream(folder.Path() / "Strike.json") << R"({"$type": "CombatActionConfig", "address": "not/a/graph"})";
  GridRegistration grid;
  EngineHost host(folder.Path());
  // Stands outside the try block because it has to succeed: the wrong reference is reported when a
  // unit is made, not when the template is loaded.
  auto service = Create(host);
  try {
    service->SpawnBoardUnitEntity({0, 0}, nullptr);
    ADD_FAILURE() << "spawned";
  } catch (const Engine::ContentException& error) {
    EXPECT_NE(std::string(error.what()).find("field 'behaviour': the asset 'Strike.json' is not a behaviour graph"),
              std::string::npos)
        << error.what();
  }
}

TEST(EntityService, AMissingTemplateFailsTheServicesCreation) {
  Vantorel::Testing::TempFolder folder;
  EngineHost host(folder.Path());
  // Calls Create directly because the task itself is under test: it has to be completed after two
  // frames even though loading failed, and it keeps the error until GetResult is called.
  auto created = EntityService::Create();
  host.StepFrames(2);
  ASSERT_TRUE(created.IsCompleted());
  try {
    created.GetResult();
    ADD_FAILURE() << "created";
  } catch (const Engine::ContentException& error) {
    // The folder is empty, so both templates are missing; the error names the ability template.
    EXPECT_EQ(std::string(error.what()), "Unable to load asset with address 'templates/AbilityEntity': not found");
  }
}

TEST(UnitCardConfig, ATierTheCardDoesNotConfigureLogsAndGivesNoActions) {
  UnitWorld world;
  auto card = world.cards->cards.at("002");
  EXPECT_EQ(card->GetCombatActions(3).size(), 2u);
  EXPECT_TRUE(card->GetCombatActions(4).empty());
  // The complete list of errors is compared, so this also shows that asking for the configured
  // tier 3 logged nothing.
  EXPECT_EQ(world.logger->Lines(RecordingLogger::Level::Error),
            std::vector<std::string>{"[Attributes][UnitCardConfig] Trying to get args from a tier that is not setup: 4"});
  // Tier 0 must have at least one action, because front() on an empty container is undefined.
  EXPECT_NE(card->GetCombatActions(0).front(), card->GetCombatActions(0).front()) << "a new action on every call";
  EXPECT_TRUE(card->CardConfig()->Equals(*world.Card("002")));
  EXPECT_EQ(card->CardConfig()->Name(), "Ironhide");
  EXPECT_EQ(card->Rarity(), Vantorel::Rarities::Common);
  EXPECT_EQ(card->CardConfig()->Faction(), Vantorel::Factions::Red);
  EXPECT_EQ(card->CardConfig()->Role(), Vantorel::UnitRoles::Tank);
  EXPECT_EQ(card->CardConfig()->ManaConfig().manaPerHit, 10);
  // The counterpart to the comparison above: Equals has to tell a different card apart, not just
  // accept the same one.
  EXPECT_FALSE(card->CardConfig()->Equals(*world.Card("T01")));
}
