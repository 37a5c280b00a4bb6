// The board as a player meets it: the battle screen opened by the shipped screen flow over the
// real stage run, cards summoned by tapping their faces, and units moved and merged by a finger
// pressed on a unit, moved across the board and lifted over another cell, at screen pixels
// computed from the game's camera and delivered through the event system. Nothing is added to
// the scene: whatever makes a unit draggable has to come from the shipped content.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/cards/CardDeck.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle/stage_link/IGridController.hpp"
#include "battle_view/board/GridController.hpp"
#include "battle_view/hud/ChooseSummonUnitView.hpp"
#include "battle_view/hud/SummonUnitCardView.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "stages/grid/IGridService.hpp"
#include "tests/battle_view/stage_run/BattleScreenRun.hpp"

namespace Vantorel::Testing::StageRun {
namespace {

using Core::Units::BoardUnit;
using Team = Core::Units::Teams::Teams;

class BoardJourney : public ::testing::Test, public BattleScreenRun {
 protected:
  // The room's grid, as the stage controller made it from the room's placement template.
  GridController& Grid() {
    auto* grid = FindOne<GridController>();
    EXPECT_TRUE(grid);
    return *grid;
  }

  // The cell a unit stands on by the grid's bookkeeping, or none.
  std::optional<Engine::Vector2Int> CellOf(const BoardUnit* unit) {
    const Engine::Vector2Int cell = Grid().FromWorldPositionToCellIndex(unit->transform().position());
    BoardUnit* standing = nullptr;
    if (Grid().TryToGetFromPosition(cell, standing) && standing == unit) return cell;
    return std::nullopt;
  }

  // Where the game's camera shows a world point, in screen pixels.
  static Engine::Vector2 ScreenPoint(Engine::Vector3 world) {
    const Engine::Camera* camera = Engine::Camera::main();
    EXPECT_TRUE(camera) << "the gameplay scene has a main camera";
    if (!camera) return {};
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  Engine::Vector2 CellPoint(Engine::Vector2Int cell) { return ScreenPoint(Grid().FromCellIndexToCellCenterWorldPosition(cell)); }
  // A finger on the unit's body, a little above its feet.
  static Engine::Vector2 UnitPoint(const BoardUnit* unit) {
    const Engine::Vector3 feet = unit->transform().position();
    return ScreenPoint({feet.x, feet.y + 0.3f, 0.0f});
  }

  // A finger pressed at `from`, moved there in steps over several frames, lifted at `to`.
  void Drag(Engine::Vector2 from, Engine::Vector2 to, const std::function<void()>& beforeRelease = nullptr) {
    constexpr int kSteps = 12;
    Host().Events().Press(0, from);
    Host().StepFrame();
    for (int step = 1; step <= kSteps; ++step) {
      const float t = static_cast<float>(step) / kSteps;
      Host().Events().Move(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      Host().StepFrame();
    }
    if (beforeRelease) beforeRelease();
    Host().Events().Release(0, to);
    Host().StepFrames(3);
  }

  // Taps the first card face until the room's summons are spent; the units summoned, in order.
  std::vector<BoardUnit*> SummonAllByTapping(UnitPreparationPopupView& popup) {
    const int summons = world.summons->RemainingSummonsCount();
    for (int done = 1; done <= summons; ++done) {
      Tap(*popup.chooseUnitsView->preInstantiatedUnitCardsArray[0]->summonButton->button);
      Host().StepUntil([&] { return !world.summons->IsTryingToSummonUnit(); }, 120);
      Host().StepFrames(30);
    }
    return summoned;
  }

  std::optional<Engine::Vector2Int> FreePlayerCell() {
    for (const Engine::Vector2& centre : Grid().GetPossiblePositionsByTeam(Team::Player, true)) {
      return Grid().FromWorldPositionToCellIndex({centre.x, centre.y, 0.0f});
    }
    return std::nullopt;
  }

  std::vector<BoardUnit*> LivePlayerUnits() { return world.units->GetTeamUnits(Team::Player, nullptr, true); }

  // Five slots of one card: every face the popup draws is that card, so the room's summons are
  // units that can merge. A deck the player may build (a card may fill several slots).
  void PlayWithADeckOf(const std::string& cardId) {
    world.cards->SetCurrentDeck(CardDeck(std::vector<std::string>(5, cardId)), false);
  }
};

TEST_F(BoardJourney, SummonedUnitsTakeTheirRoleCellsAndAFingerDragsOneToAFreeCellBeforeTheFight) {
  UnitPreparationPopupView* popup = OpenUntilSummonPopup();
  ASSERT_TRUE(popup);
  const std::vector<BoardUnit*> units = SummonAllByTapping(*popup);
  ASSERT_EQ(units.size(), 3u);

  std::set<std::pair<int, int>> cells;
  for (BoardUnit* unit : units) {
    SCOPED_TRACE(unit->gameObject().name());
    const auto cell = CellOf(unit);
    ASSERT_TRUE(cell) << "a summoned unit stands on a cell of the grid";
    cells.insert({cell->x, cell->y});
    // The first choice of the placement order: a free cell painted for the unit's role (the
    // template paints one player row per role and the room's three summons never fill one).
    std::vector<Engine::Vector2> roleCells;
    for (const Engine::Vector2& centre : Grid().GetPossiblePositionsByPriority(Team::Player, unit->UnitCardConfig()->Role(), false)) {
      roleCells.push_back(centre);
    }
    const Engine::Vector3 centre = Grid().FromCellIndexToCellCenterWorldPosition(*cell);
    EXPECT_NE(std::find(roleCells.begin(), roleCells.end(), Engine::Vector2{centre.x, centre.y}), roleCells.end())
        << "on a cell of its role";
  }
  EXPECT_EQ(cells.size(), units.size()) << "one unit a cell";
  ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerGridPreparation));
  Host().StepFrames(5);

  BoardUnit* moved = units[0];
  const Engine::Vector2Int from = *CellOf(moved);
  const auto target = FreePlayerCell();
  ASSERT_TRUE(target);
  Drag(UnitPoint(moved), CellPoint(*target));
  Host().StepFrames(30);
  EXPECT_EQ(CellOf(moved), target) << "the unit stands on the cell it was dropped on";
  BoardUnit* left = nullptr;
  EXPECT_FALSE(Grid().TryToGetFromPosition(from, left)) << "and its former cell is free";
  const Engine::Vector3 centre = Grid().FromCellIndexToCellCenterWorldPosition(*target);
  EXPECT_NEAR(moved->transform().position().x, centre.x, 0.05f);
  EXPECT_NEAR(moved->transform().position().y, centre.y, 0.05f);
  EXPECT_FALSE(Grid().IsAnyUnitBeingDragged);

  // A release over the enemies' side is refused: the unit goes back to the cell it came from.
  const Engine::Vector2Int enemyCell{target->x, 2};
  Drag(UnitPoint(moved), CellPoint(enemyCell));
  Host().StepFrames(30);
  EXPECT_EQ(CellOf(moved), target);

  ASSERT_TRUE(popup->fightReadyScreen->activeInHierarchy());
  Tap(*popup->startFightButton);
  EXPECT_TRUE(world.StepUntilState(GameStateNames::Combat, 60)) << "the fight starts with the moved team";
}

TEST_F(BoardJourney, AFingerDropsAUnitOnAnEqualOneAndTheyMergeIntoOneUnitOfTheNextTier) {
  PlayWithADeckOf("003");
  UnitPreparationPopupView* popup = OpenUntilSummonPopup();
  ASSERT_TRUE(popup);
  const std::vector<BoardUnit*> units = SummonAllByTapping(*popup);
  ASSERT_EQ(units.size(), 3u);
  ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerGridPreparation));
  Host().StepFrames(5);

  BoardUnit* dragged = units[0];
  BoardUnit* standing = units[1];
  ASSERT_EQ(dragged->UnitCardConfig()->ID(), standing->UnitCardConfig()->ID());
  ASSERT_EQ(dragged->Tier().ZeroBasedValue(), 0);
  const Engine::Vector2Int mergeCell = *CellOf(standing);
  Engine::Ref<BoardUnit> draggedRef(dragged), standingRef(standing);
  GridController* grid = &Grid();
  bool mergeMarked = false;
  Drag(UnitPoint(dragged), CellPoint(mergeCell), [&] {
    Engine::GameObject* marker = grid->MergeHover();
    mergeMarked = marker && marker->activeInHierarchy() && marker->GetComponent<Engine::SpriteRenderer>() &&
                  Grid().FromWorldPositionToCellIndex(marker->transform().position()) == mergeCell;
  });
  EXPECT_TRUE(mergeMarked) << "a merge marker the player can see lights the equal unit's cell under the finger";
  Host().StepUntil([&] { return LivePlayerUnits().size() == 2u; }, 300);
  Host().StepFrames(30);

  EXPECT_FALSE(draggedRef) << "both merged units are gone";
  EXPECT_FALSE(standingRef);
  const std::vector<BoardUnit*> team = LivePlayerUnits();
  ASSERT_EQ(team.size(), 2u);
  BoardUnit* merged = nullptr;
  for (BoardUnit* unit : team) {
    if (unit != units[2]) merged = unit;
  }
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->UnitCardConfig()->ID(), "003");
  EXPECT_EQ(merged->Tier().ZeroBasedValue(), 1) << "the next tier";
  EXPECT_EQ(CellOf(merged), mergeCell) << "on the cell of the unit that stood there";

  // The merged unit is as draggable as a summoned one.
  const auto target = FreePlayerCell();
  ASSERT_TRUE(target);
  Drag(UnitPoint(merged), CellPoint(*target));
  Host().StepFrames(30);
  EXPECT_EQ(CellOf(merged), target);

  ASSERT_TRUE(popup->fightReadyScreen->activeInHierarchy());
  Tap(*popup->startFightButton);
  EXPECT_TRUE(world.StepUntilState(GameStateNames::Combat, 60));
}

}  // namespace
}  // namespace Vantorel::Testing::StageRun
