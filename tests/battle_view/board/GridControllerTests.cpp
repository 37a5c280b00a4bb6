#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/cards/BoardUnitArgs.hpp"
#include "battle_view/board/DraggableObject3D.hpp"
#include "tests/battle_view/board/GridFixture.hpp"

using Engine::Vector2;
using Engine::Vector2Int;
using Vantorel::UnitRoles;
using Vantorel::Testing::Board::BoardUnit;
using Vantorel::Testing::Board::DraggableObject;
using Vantorel::Testing::Board::GridController;
using Vantorel::Testing::Board::GridFixture;
using Vantorel::Testing::Board::Team;
using Positions = std::vector<Vector2>;

namespace {

// The cell centres of one row from left to right, both ends included. Row(-1) runs from (-1.5,
// -0.5) to (2.5, -0.5), five positions. The order counts, since the tests compare whole vectors.
Positions Row(int y, int fromX = -2, int toX = 2) {
  Positions row;
  for (int x = fromX; x <= toX; ++x) row.push_back({x + 0.5f, y + 0.5f});
  return row;
}

}  // namespace

TEST(GridController, ReadsTheBoardAndAnswersThePriorityQueryRoleThenRoleFreeThenTheSide) {
  GridFixture f;
  EXPECT_EQ(f.grid->Data().indexedByPositionDict.size(), 45u);
  EXPECT_EQ(f.grid->borders.TileQuantity(), 45);
  // Compared as the interface pointer, because a base within an object may have another address
  // than the object itself.
  EXPECT_EQ(GridController::Instance().get(), static_cast<Vantorel::IGridController*>(f.grid));

  EXPECT_EQ(f.grid->GetPossiblePositionsByPriority(Team::Player, UnitRoles::Tank, true), Row(-1));
  EXPECT_EQ(f.grid->GetPossiblePositionsByPriority(Team::Enemies, UnitRoles::Ranged, true), Row(3));
  // Every tank cell taken: the free role-free cells; those taken too: every free cell of the side.
  for (int x = -2; x <= 2; ++x) f.Unit("Tank " + std::to_string(x), Team::Player, {x, -1});
  EXPECT_EQ(f.grid->GetPossiblePositionsByPriority(Team::Player, UnitRoles::Tank, true), Row(-4));
  // With false the query ignores occupation: the tank row is returned although all of its cells
  // are taken.
  EXPECT_EQ(f.grid->GetPossiblePositionsByPriority(Team::Player, UnitRoles::Tank, false), Row(-1));
  for (int x = -2; x <= 2; ++x) f.Unit("Back " + std::to_string(x), Team::Player, {x, -4});
  // With rows -1 and -4 full, rows -3 and -2 remain: ten cells, the lower row first.
  Positions free = Row(-3);
  Positions middle = Row(-2);
  free.insert(free.end(), middle.begin(), middle.end());
  EXPECT_EQ(f.grid->GetPossiblePositionsByPriority(Team::Player, UnitRoles::Tank, true), free)
      << "the side's free cells in reading order, bottom row first";
  EXPECT_TRUE(f.grid->IsThereAvailableTeamTile(Team::Player));
  // The neutral row belongs to no side that fights; a side without cells answers empty.
  EXPECT_FALSE(f.grid->IsThereAvailableTeamTile(static_cast<Team>(99)));
  EXPECT_TRUE(f.grid->GetPossiblePositionsByPriority(static_cast<Team>(99), UnitRoles::Tank, true).empty());
}

TEST(GridController, PutPopAndGetKeepOneUnitPerCell) {
  GridFixture f;
  BoardUnit* first = f.Unit("First", Team::Player, {0, -2});
  BoardUnit* second = f.Unit("Second", Team::Player, {1, -2});
  // The centre of cell (0, -2) is (0.5, -1.5); the unit's transform is expected on the same point.
  EXPECT_FLOAT_EQ(first->TileCenterPosition().x, 0.5f);
  EXPECT_FLOAT_EQ(first->transform().position().y, -1.5f);

  EXPECT_FALSE(f.grid->TryToPutAtPosition({0, -2}, second)) << "an occupied cell refuses";
  EXPECT_FLOAT_EQ(second->transform().position().x, 1.5f) << "and the refused unit stays where it was";
  EXPECT_FALSE(f.grid->TryToPutAtPosition({7, 7}, second)) << "no such cell";

  BoardUnit* read = nullptr;
  // Reading leaves the unit in its cell, which is why the pop after it still finds the same one.
  EXPECT_TRUE(f.grid->TryToGetFromPosition({0, -2}, read));
  EXPECT_EQ(read, first);
  EXPECT_TRUE(f.grid->TryToPopFromPosition({0, -2}, read));
  EXPECT_EQ(read, first);
  EXPECT_FALSE(f.grid->TryToPopFromPosition({0, -2}, read));
  // A failed pop also resets the output to null, so the pointer from the successful call does not
  // linger.
  EXPECT_EQ(read, nullptr);
  EXPECT_FALSE(f.grid->TryToGetFromPosition({0, -2}, read));
  // The same unit that was refused above is accepted once the cell has been emptied.
  EXPECT_TRUE(f.grid->TryToPutAtPosition({0, -2}, second));
}

TEST(GridController, ADragToAnEmptyPlayerCellRaisesMovedAndDropped) {
  GridFixture f;
  BoardUnit* unit = f.Unit("Unit", Team::Player, {0, -2});
  std::vector<std::string> events;
  // Comparing with the expected unit makes a pick-up of the wrong one visible in the event list.
  f.grid->OnUnitPickedUp.Add([&](BoardUnit* u) { events.push_back(u == unit ? "picked" : "picked other"); });
  f.grid->OnUnitMoved.Add([&](BoardUnit*, Vector2Int cell) {
    events.push_back("moved " + std::to_string(cell.x) + "," + std::to_string(cell.y));
  });
  f.grid->OnUnitDropped.Add([&](BoardUnit*) {
    // Notes the flag as the listener sees it. The expected plain "dropped" means the grid clears
    // it before raising the event.
    events.push_back(std::string("dropped") + (f.grid->IsAnyUnitBeingDragged ? " while dragging" : ""));
  });

  f.Drag({0, -2}, {2, -3});
  // The order is part of the contract: a listener places the unit on "moved", before "dropped"
  // arrives.
  EXPECT_EQ(events, (std::vector<std::string>{"picked", "moved 2,-3", "dropped"}));
  BoardUnit* standing = nullptr;
  EXPECT_FALSE(f.grid->TryToGetFromPosition({0, -2}, standing)) << "the former cell stays empty for the listener";
  EXPECT_FALSE(f.grid->TryToGetFromPosition({2, -3}, standing)) << "the grid itself never places the unit";
}

TEST(GridController, AReleaseOverAnEnemyCellReturnsTheUnitAndRaisesOnlyDropped) {
  GridFixture f;
  BoardUnit* unit = f.Unit("Unit", Team::Player, {0, -2});
  int moved = 0;
  int dropped = 0;
  f.grid->OnUnitMoved.Add([&](BoardUnit*, Vector2Int) { ++moved; });
  f.grid->OnUnitDropped.Add([&](BoardUnit*) { ++dropped; });

  // Cell (1, 2) belongs to the enemy side, so there is no move to report and the grid itself puts
  // the unit back.
  f.Drag({0, -2}, {1, 2});
  EXPECT_EQ(moved, 0);
  EXPECT_EQ(dropped, 1);
  BoardUnit* standing = nullptr;
  EXPECT_TRUE(f.grid->TryToGetFromPosition({0, -2}, standing));
  EXPECT_EQ(standing, unit);
  EXPECT_FLOAT_EQ(unit->transform().position().y, -1.5f) << "back on its cell at once";
  EXPECT_FALSE(f.grid->IsAnyUnitBeingDragged);
}

// Released off the board, outside the droppable area: the unit goes back through its drag-end
// behaviour, and the grid no longer counts a drag in progress.
TEST(GridController, AReleaseOutsideEveryAreaEndsTheDrag) {
  GridFixture f;
  BoardUnit* unit = f.Unit("Unit", Team::Player, {-1, -3});
  // Cell (6, 0) lies beyond the board, so no area receives the drop and the unit's return has to
  // come from the drag-end behaviour.
  f.Drag({-1, -3}, {6, 0});
  BoardUnit* standing = nullptr;
  EXPECT_TRUE(f.grid->TryToGetFromPosition({-1, -3}, standing));
  EXPECT_EQ(standing, unit);
  EXPECT_FALSE(f.grid->IsAnyUnitBeingDragged);
  EXPECT_FALSE(f.grid->ValidHover()->activeSelf());
  EXPECT_EQ(DraggableObject::DraggableBeingDraggedCount, 0);
}

TEST(GridController, TheHoverShowsExactlyOneMarker) {
  struct Case {
    const char* name;
    Vector2Int over;
    bool mergeable;
    const char* shown;  // nullptr: none
  };
  // The two cases over (1, -2) differ just in the merge flag: an occupied player cell still shows
  // "valid" when the units would not merge.
  const Case cases[] = {
      {"empty player cell", {2, -1}, false, "valid"},
      {"player cell of a unit that would merge", {1, -2}, true, "merge"},
      {"player cell of a unit that would not merge", {1, -2}, false, "valid"},
      {"neutral cell", {0, 0}, false, "invalid"},
      {"enemy cell", {0, 3}, false, "invalid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new grid for each case, so no marker, unit or merge pair carries over from the one before.
    GridFixture f;
    BoardUnit* dragged = f.Unit("Dragged", Team::Player, {0, -2});
    BoardUnit* other = f.Unit("Other", Team::Player, {1, -2});
    if (c.mergeable) f.merge->pair = {dragged, other};

    f.board.Events().PressAtWorld(0, GridFixture::Centre({0, -2}));
    // A nudge of 0.1 starts the drag while still over the unit's own cell; the next move is the
    // one that hovers the target.
    f.board.Events().MoveAtWorld(0, GridFixture::Centre({0, -2}) + Engine::Vector3{0.1f, 0, 0});
    f.board.Events().MoveAtWorld(0, GridFixture::Centre(c.over));
    f.board.host.StepFrame();
    const std::vector<std::pair<std::string, Engine::GameObject*>> markers = {
        {"valid", f.grid->ValidHover()}, {"invalid", f.grid->InvalidHover()}, {"merge", f.grid->MergeHover()}};
    for (const auto& [name, marker] : markers) {
      EXPECT_EQ(marker->activeSelf(), name == c.shown) << name;
      // All three markers are moved to the hovered cell, hidden ones included, so switching
      // between them needs no further move.
      EXPECT_FLOAT_EQ(marker->transform().position().x, GridFixture::Centre(c.over).x);
    }
    f.board.Events().ReleaseAtWorld(0, GridFixture::Centre(c.over));
    f.board.host.StepFrame();
    for (const auto& [name, marker] : markers) EXPECT_FALSE(marker->activeSelf()) << name << " after the drop";
  }
}

TEST(GridController, CombatDisablesEveryDraggableAndSummonPreparationEnablesThemAgain) {
  GridFixture f;
  f.Unit("First", Team::Player, {0, -2});
  f.Unit("Second", Team::Player, {1, -3});
  f.Unit("Enemy", Team::Enemies, {1, 3});
  // The enemy is on the board as well but is not in the list: three units, two draggables.
  ASSERT_EQ(f.grid->Draggables().size(), 2u) << "only the player's units are dragged";

  f.EnterState(Vantorel::GameStateNames::Combat);
  for (const auto& draggable : f.grid->Draggables()) EXPECT_FALSE(draggable->enabled());
  int picked = 0;
  f.grid->OnUnitPickedUp.Add([&](BoardUnit*) { ++picked; });
  // The pointer makes the complete gesture, but the draggable is disabled and no pick-up is
  // raised.
  f.Drag({0, -2}, {2, -2});
  EXPECT_EQ(picked, 0) << "no drag during the fight";

  f.EnterState(Vantorel::GameStateNames::PlayerSummonPreparation);
  for (const auto& draggable : f.grid->Draggables()) EXPECT_TRUE(draggable->enabled());
  // The same gesture now counts, which shows that the zero above came from the state and not from
  // a drag that misses the unit.
  f.Drag({0, -2}, {2, -2});
  EXPECT_EQ(picked, 1);
}

TEST(GridController, ADestroyedDraggableIsLoggedAndTheListRebuilt) {
  GridFixture f;
  f.Unit("First", Team::Player, {0, -2});
  f.Unit("Second", Team::Player, {1, -2});
  // Destroys the draggable component and not its unit. The list keeps a dead reference until
  // something walks it.
  Engine::Object::DestroyImmediate(f.grid->Draggables().front().Get());

  // Entering the state goes through the list to disable it and meets the dead reference there.
  f.EnterState(Vantorel::GameStateNames::Combat);
  EXPECT_EQ(f.logger->Lines(Vantorel::Testing::RecordingLogger::Level::Error),
            (std::vector<std::string>{"[DragAndDrop]!!Null draggable reference found!! resetting DraggableObject3D list"}));
  ASSERT_EQ(f.grid->Draggables().size(), 2u) << "the unit whose draggable was lost gets a new one";
  // The rebuilt entries have to be disabled too, or the replaced draggable would stay usable
  // during combat.
  for (const auto& draggable : f.grid->Draggables()) EXPECT_FALSE(draggable->enabled());
}

// More units than free cells: the placement that finds no cell is skipped with an error, the
// ones that fit still get a cell.
TEST(GridController, ASpawnWithoutAFreeCellIsSkippedWithAnError) {
  GridFixture f;
  auto card = std::make_shared<Vantorel::UnitCardConfig>();
  card->SetID("002");
  // Takes the 15 cells of rows -4 to -2 and leaves the five of row -1.
  for (int y = -4; y <= -2; ++y) {
    for (int x = -2; x <= 2; ++x) f.Unit("Unit", Team::Player, {x, y});
  }
  Vantorel::BoardUnitArgs fits(nullptr, 0, card);
  ASSERT_TRUE(fits.TryGenerateNewRandomSpawnWorldPosition(Team::Player, *f.grid));
  // The column is random among the free cells, so just the row can be checked.
  EXPECT_EQ(fits.SpawnGridIndex().y, -1) << "the only free row";
  // Uses up the last five cells, so the next request finds none.
  for (int x = -2; x <= 2; ++x) f.Unit("Front", Team::Player, {x, -1});

  Vantorel::BoardUnitArgs extra(nullptr, 0, card);
  // Running out of cells is an answer here, not an exception: the call returns false, logs one
  // error and leaves the position unset, which a caller can test.
  EXPECT_FALSE(extra.TryGenerateNewRandomSpawnWorldPosition(Team::Player, *f.grid));
  EXPECT_FALSE(extra.IsSpawnPositionConfigured());
  EXPECT_EQ(f.logger->Lines(Vantorel::Testing::RecordingLogger::Level::Error),
            (std::vector<std::string>{
                "[BoardUnit]There is no free cell for card '002' on the Player side; the unit is not placed"}));
  // This constructor takes the grid and picks a cell itself; it has no way to return false, so a
  // full side makes it throw.
  EXPECT_THROW(Vantorel::BoardUnitArgs(nullptr, Team::Player, card, *f.grid, 0), std::runtime_error)
      << "the constructor that must have a cell still refuses";
}
