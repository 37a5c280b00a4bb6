/*
 * Checks the stage configuration types on their own: how authored numbers are clamped or
 * converted, how a room profile expands into units, and how win conditions are chosen and
 * evaluated. Faulty input is followed to its exact message, whether it is thrown, logged or both.
 * Only the win condition test needs an engine host and registered services; the others work on
 * plain objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/BoardUnitArgs.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/BoardUnitsService.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "stages/run/EncounterConfig.hpp"
#include "stages/run/RoomProfileConfig.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/battle/RecordingLogger.hpp"

using Vantorel::BoardUnitArgs;
using Vantorel::EncounterConfig;
using Vantorel::PlayerBoardUnitConfig;
using Vantorel::RoomProfileConfig;
using Vantorel::RoomProfileEnum;
using Vantorel::WinConditionArgs;
using Vantorel::WinConditionType;
using Team = Vantorel::Core::Units::Teams::Teams;

TEST(EncounterConfig, TheSummonDrawCountIsClampedToOneToThree) {
  // Pairs of authored and expected count. Values inside the range pass unchanged, 7 drops to 3,
  // and both 0 and -4 rise to 1, so an encounter cannot ask for an empty draw.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}, {-4, 1}};
  for (const auto& [authored, expected] : cases) {
    EncounterConfig encounter;
    encounter.summonDrawCount = authored;
    EXPECT_EQ(encounter.SummonDrawCount(), expected) << "authored " << authored;
  }
  PlayerBoardUnitConfig unit;
  // The authored tier 2 becomes the zero-based value 1.
  unit.mergeTier = 2;
  EXPECT_EQ(unit.Tier().ZeroBasedValue(), 1) << "designers write tiers one-based";
}

TEST(RoomProfileConfig, ListsTheRoomsUnitsDeckEntryByDeckEntryAndRefusesARoomItDoesNotDescribe) {
  auto profile = RoomProfileConfig::GetMockConfig();
  ASSERT_EQ(profile->roomOrderPositionDescriptor.size(), 9u);
  std::vector<std::pair<int, int>> units;
  // Room indices are zero-based, so 8 is the last of the nine described rooms.
  for (const auto& unit : profile->GetProfiledUnits(8)) {
    EXPECT_EQ(unit.Quantity, 1);
    units.emplace_back(unit.DeckIndex, unit.Tier.ZeroBasedValue());
  }
  // Pairs of deck index and zero-based tier. Deck entry 0 gives tiers 3 and 2, entry 1 gives tier
  // 3 twice: equal units stay separate items with quantity 1 instead of being merged into one with
  // quantity 2.
  EXPECT_EQ(units, (std::vector<std::pair<int, int>>{{0, 3}, {0, 2}, {1, 3}, {1, 3}}));

  Engine::ScopedLogCapture log;
  // The test profile is no stored asset, so it has no name.
  const std::string expected =
      "RoomProfileConfig - Room order index '9' is not correctly set for '' config! Code will not proceed";
  try {
    // Index 9 is one past the end. The refusal shows twice with the same text, as an exception for
    // the caller and as a line in the log.
    profile->GetProfiledUnits(9);
    FAIL() << "room 9 is not described";
  } catch (const std::out_of_range& error) {
    EXPECT_EQ(error.what(), expected);
  }
  EXPECT_TRUE(log->Contains(expected));

  // Deck size 7 is addressed as Size5, so larger decks share the profiles of size 5.
  EXPECT_EQ(Vantorel::RoomProfileAddress(7, RoomProfileEnum::Profile03),
            "RoomProfiles/Size5-ProfileProfile03-RoomProfileConfig.json")
      << "the deck size counts up to 5; the enumeration's name follows the word Profile";
}

TEST(BoardUnitArgs, ReadingACellThatWasNeverSetFailsWithItsText) {
  // Index 0 is passed here, but the spawn cell is a separate value and is still unset; reading it
  // throws instead of returning a default cell.
  BoardUnitArgs args(nullptr, 0, nullptr);
  try {
    (void)args.SpawnGridIndex();
    FAIL() << "no cell was set";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(),
                 "SpawnGridIndex currently does not have a valid value. Set it first! Maybe you are using an untreated "
                 "serialized object");
  }
}

TEST(WinCondition, AllUnitsWinsOnceNoEnemyIsLeftAndSpecificUnitFallsBackWhenNoUnitIsMarked) {
  Vantorel::Testing::ScopedGameServices locator;
  Vantorel::Testing::EngineHost host;
  auto logger = std::make_shared<Vantorel::Testing::RecordingLogger>();
  auto units = std::make_shared<Vantorel::Core::Units::BoardUnitsService>();
  ServiceLocator::GameServices::RegisterService<BrannicGames::ILogger>(logger);
  ServiceLocator::GameServices::RegisterService<Vantorel::Core::Units::IBoardUnitsService>(units);

  auto* enemy = Engine::GameObject::Create("Enemy")->AddComponent<Vantorel::Core::Units::BoardUnit>();
  enemy->SetTeam(Team::Enemies);
  // The two strategies watch different things: AllUnits looks at the units registered with the
  // service, SpecificUnit at the state of its own unit. The enemy is therefore both registered and
  // alive before either is asked.
  enemy->SetIsAlive(true);
  units->RegisterUnit(enemy);

  const auto allUnits = WinConditionArgs{WinConditionType::AllUnits}.GetWinConditionStrategy();
  EXPECT_FALSE(allUnits->HasWon());
  const Vantorel::SpecificUnitWinConditionStrategy specific(enemy);
  EXPECT_FALSE(specific.HasWon());
  enemy->SetIsAlive(false);
  EXPECT_TRUE(specific.HasWon()) << "a dead unit is beaten";
  units->DeregisterUnit(enemy, Vantorel::Core::Units::BoardUnitDeregistrationOrigin::Death);
  EXPECT_TRUE(allUnits->HasWon());
  // The strategy named specific still refers to this enemy, so it is not asked again after the
  // destruction; the unit that is gone is played by a null pointer instead.
  Engine::Object::DestroyImmediate(&enemy->gameObject());
  EXPECT_TRUE(Vantorel::SpecificUnitWinConditionStrategy(nullptr).HasWon()) << "a unit that is gone is beaten";

  struct Case {
    WinConditionType type;
    std::string error;
  };
  const Case cases[] = {
      {WinConditionType::SpecificUnit,
       "[Stage]SpecificUnit win condition wasn't configured correctly!\nUsing default: AllUnitsWinConditionStrategy"},
      {static_cast<WinConditionType>(300),
       "[Stage]300 is not yet implemented!\nUsing default: AllUnitsWinConditionStrategy"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that the comparison with a one-line list does not see the previous
    // case's error.
    logger->Clear();
    const auto strategy = WinConditionArgs{c.type}.GetWinConditionStrategy();
    EXPECT_NE(dynamic_cast<const Vantorel::AllUnitsWinConditionStrategy*>(strategy.get()), nullptr);
    EXPECT_EQ(logger->Lines(Vantorel::Testing::RecordingLogger::Level::Error), std::vector<std::string>{c.error});
  }
}
