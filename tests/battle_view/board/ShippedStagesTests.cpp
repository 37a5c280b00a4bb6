/*
 * Loads the game's own stage, chapter and room placement content through the engine host and
 * checks that the pieces fit together. Load turns an asynchronous load into a plain call by
 * stepping frames, and ExpectPlayable applies the same demands to the chapter stages and the
 * first-time stage. The tests reach the content by three routes: the stage label, the addresses
 * that chapters name, and the placement template.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app_core/constants/GameConstants.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/EnemyCardDeckConfig.hpp"
#include "battle_view/board/DroppableAreaController.hpp"
#include "battle_view/board/GridController.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"
#include "stages/progression/ChapterConfig.hpp"
#include "stages/run/StageConfig.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"

using Vantorel::RoomProfileConfig;
using Vantorel::StageConfig;
using Team = Vantorel::Core::Units::Teams::Teams;

namespace {

// Loading advances only while the host steps frames, so this keeps stepping until the task
// completes and then hands out its result. GoogleTest's ASSERT macros need a function that returns
// void, so checking the pointer is left to the caller.
template <class T>
std::shared_ptr<T> Load(Vantorel::Testing::EngineHost& host, const std::string& address) {
  auto load = host.Content().LoadAssetAsync<T>(address);
  host.StepUntil([&] { return load.IsCompleted(); }, 60);
  return load.GetResult();
}

// Every stage's rooms have what the stage run needs, and its room profile describes every room
// with deck entries the stage's deck has.
void ExpectPlayable(Vantorel::Testing::EngineHost& host, const StageConfig& stage) {
  // A failed ASSERT leaves only this helper, and the calling test goes on with its next stage. The
  // trace puts the stage's name on each failure reported from here.
  SCOPED_TRACE(stage.name());
  ASSERT_FALSE(stage.Rooms().empty());
  ASSERT_TRUE(stage.EnemyCardDeckConfig());
  const int deckSize = stage.EnemyCardDeckConfig()->Size();
  EXPECT_GE(deckSize, 2);
  for (const auto& room : stage.Rooms()) {
    EXPECT_TRUE(room.Encounter());
    EXPECT_TRUE(room.RoomVisualsTemplate());
    EXPECT_TRUE(room.RoomUnitPlacementLogicTemplate());
  }
  // The address depends on the deck's size as well as the profile id, so changing the number of
  // cards in a deck makes the stage look for a different profile.
  auto profile = Load<RoomProfileConfig>(host, Vantorel::RoomProfileAddress(deckSize, stage.ProfileId()));
  ASSERT_TRUE(profile);
  // A profile may describe more rooms than the stage has, but not fewer, because the loop below
  // asks it for each room by index.
  ASSERT_GE(profile->roomOrderPositionDescriptor.size(), stage.Rooms().size());
  for (int room = 0; room < static_cast<int>(stage.Rooms().size()); ++room) {
    const auto units = profile->GetProfiledUnits(room);
    EXPECT_FALSE(units.empty()) << "room " << room;
    EXPECT_LE(units.size(), 20u) << "more enemies than enemy cells in room " << room;
    for (const auto& unit : units) {
      // Deck indexes count from zero: a deck of 5 cards allows 0 to 4. Tiers do too, so 3 is the
      // fourth tier.
      EXPECT_LT(unit.DeckIndex, deckSize);
      EXPECT_LE(unit.Tier.ZeroBasedValue(), 3);
    }
  }
}

}  // namespace

TEST(ShippedStages, TenStagesInThreeChaptersEachEndingInABossAndTheFirstTimeStageArePlayable) {
  Vantorel::Testing::ScopedGameServices locator;
  Vantorel::Testing::EngineHost host;
  auto load = host.Content().LoadAssetsAsync<StageConfig>("StageConfigs");
  host.StepUntil([&] { return load.IsCompleted(); }, 60);
  std::vector<std::shared_ptr<StageConfig>> stages = load.GetResult();
  // Sorting makes the comparison independent of the order in which the label's assets arrive. The
  // numbers are zero-padded, so Stage_10 sorts after Stage_09 and not after Stage_01.
  std::sort(stages.begin(), stages.end(), [](const auto& a, const auto& b) { return a->name() < b->name(); });
  std::vector<std::string> names;
  for (const auto& stage : stages) names.push_back(stage->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Stage_01", "Stage_02", "Stage_03", "Stage_04", "Stage_05", "Stage_06",
                                             "Stage_07", "Stage_08", "Stage_09", "Stage_10"}));
  for (const auto& stage : stages) {
    ExpectPlayable(host, *stage);
    EXPECT_EQ(stage->Id(), stage->name());
  }
  // The last stage of each chapter (1-3, 4-7, 8-10) meets the boss in its last room.
  for (const char* bossStage : {"Stage_03", "Stage_07", "Stage_10"}) {
    SCOPED_TRACE(bossStage);
    auto stage = *std::find_if(stages.begin(), stages.end(), [&](const auto& s) { return s->name() == bossStage; });
    const auto cards = stage->EnemyCardDeckConfig()->CardConfigs();
    // The boss has to be the deck's last card, since the check below finds it by position and not
    // by id.
    ASSERT_EQ(cards.back()->ID(), "Boss");
    auto profile = Load<RoomProfileConfig>(
        host, Vantorel::RoomProfileAddress(stage->EnemyCardDeckConfig()->Size(), stage->ProfileId()));
    // Rooms are indexed from zero, so a stage with 6 rooms has its last one at index 5.
    const auto last = profile->GetProfiledUnits(static_cast<int>(stage->Rooms().size()) - 1);
    EXPECT_TRUE(std::any_of(last.begin(), last.end(),
                            [&](const auto& unit) { return unit.DeckIndex == static_cast<int>(cards.size()) - 1; }));
  }
  // The first-time stage is loaded by its own key, because the label has to yield exactly the ten
  // chapter stages.
  auto firstTime = Load<StageConfig>(host, Constants::GameConstants::Stage::FtueStageConfigSoKey);
  ASSERT_TRUE(firstTime);
  ExpectPlayable(host, *firstTime);
}

TEST(ShippedStages, EveryChapterStageAddressLoadsItsStageAndEachChapterEndsInABoss) {
  Vantorel::Testing::ScopedGameServices locator;
  Vantorel::Testing::EngineHost host;
  auto order = Load<Vantorel::ChapterProgressionOrderConfig>(host, "ChapterProgressionOrderConfig");
  ASSERT_TRUE(order);
  std::vector<std::string> played;
  for (const auto& slot : order->ChapterOrder()) {
    auto chapter = std::dynamic_pointer_cast<Vantorel::ChapterConfig>(slot);
    // A slot in the order may hold something other than a chapter; such a slot adds nothing to the
    // stages played.
    if (!chapter) continue;
    SCOPED_TRACE(chapter->Id());
    const auto references = chapter->StageConfigs();
    ASSERT_FALSE(references.empty());
    for (const auto& reference : references) {
      auto stage = Load<StageConfig>(host, reference.address);
      ASSERT_TRUE(stage) << reference.address;
      EXPECT_EQ(stage->Id(), reference.id) << "progress and rewards are keyed by the id the chapter names";
      played.push_back(reference.id);
    }
    auto last = Load<StageConfig>(host, references.back().address);
    EXPECT_EQ(last->EnemyCardDeckConfig()->CardConfigs().back()->ID(), "Boss");
  }
  // The list gathers the ids across chapters in playing order, so a stage that is repeated, left
  // out or moved to another place fails here.
  EXPECT_EQ(played, (std::vector<std::string>{"Stage_01", "Stage_02", "Stage_03", "Stage_04", "Stage_05", "Stage_06",
                                              "Stage_07", "Stage_08", "Stage_09", "Stage_10"}));
}

TEST(ShippedStages, TheRoomPlacementTemplateHoldsTheBoardGridAndItsDroppableArea) {
  Vantorel::Testing::ScopedGameServices locator;
  Vantorel::Testing::EngineHost host;
  auto logic = Load<Engine::ObjectTemplate>(host, "Stages/Templates/RoomUnitPlacementLogic");
  Engine::GameObject* room = logic->Instantiate();
  auto* grid = room->GetComponent<Vantorel::GridController>();
  ASSERT_NE(grid, nullptr);
  // 5 columns by 9 rows make 45 cells. Each side has 4 of the rows, 20 cells, and the remaining 5
  // cells are the neutral row.
  EXPECT_EQ(grid->Data().indexedByPositionDict.size(), 45u);
  EXPECT_EQ(grid->GetPossiblePositionsByTeam(Team::Player, true).size(), 20u);
  EXPECT_EQ(grid->GetPossiblePositionsByTeam(Team::Enemies, true).size(), 20u);
  // Positions are cell centres. The player's front row is y -1, with its centre at -0.5; the
  // enemies' ranged row is y 3, with its centre at 3.5.
  EXPECT_EQ(grid->GetPossiblePositionsByPriority(Team::Player, Vantorel::UnitRoles::Tank, true).front().y, -0.5f)
      << "tanks stand in the front row";
  EXPECT_EQ(grid->GetPossiblePositionsByPriority(Team::Enemies, Vantorel::UnitRoles::Ranged, true).front().y, 3.5f);
  EXPECT_NE(grid->droppableArea.Get(), nullptr);
  // The hover markers must exist in the template but start inactive, so that none shows before a
  // drag begins.
  for (Engine::GameObject* marker : {grid->ValidHover(), grid->InvalidHover(), grid->MergeHover()}) {
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->activeSelf());
  }
}
