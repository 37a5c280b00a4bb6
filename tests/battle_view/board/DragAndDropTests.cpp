/*
 * Drives draggables with simulated pointers and compares the log of area events and drag ends, in
 * order, with what a drag should raise. Pointer calls take effect when a frame runs, so each test
 * queues presses, moves and releases and then calls Frame, which clears the log, steps the host
 * and returns the new entries. The count of draggables being dragged is static and shared by all
 * of them, so the tests check that it returns to zero after a release or a disable.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/battle_view/board/BoardFixture.hpp"

using Vantorel::DraggableObjectOnDragEnded;
using Vantorel::Testing::Board::BoardFixture;
using Vantorel::Testing::Board::DraggableObject;
using Log = std::vector<std::string>;

TEST(DragAndDrop, ADragOutOfAnAreaPicksUpHoversAndDropsIntoTheAreaUnderTheRelease) {
  BoardFixture f;
  auto* board = f.Area("Board", {0, 0, 0}, {6, 6});
  auto* unit = f.Draggable("Unit", {-1, -1, 0});
  // Makes the board the unit's current area, which is why the later drag begins with "pickedUp
  // Board".
  unit->ForcePutInArea(board, false);
  EXPECT_EQ(f.Frame(), Log{}) << "putting in an area without notifying raises nothing";

  f.Events().PressAtWorld(0, {-1, -1, 0});
  f.Events().MoveAtWorld(0, {0, -1, 0});  // starts the drag
  // Hovering is reported from this second move on; the first one just starts the drag.
  f.Events().MoveAtWorld(0, {1, 1, 0});
  f.Events().ReleaseAtWorld(0, {1, 1, 0});
  EXPECT_EQ(f.Frame(), (Log{"pickedUp Board", "hovering Board", "dropped Board", "end Unit"}));
  EXPECT_EQ(unit->CurrentArea(), board);
  EXPECT_EQ(DraggableObject::DraggableBeingDraggedCount, 0);
  EXPECT_FLOAT_EQ(unit->CurrentEventPositionWithoutOffset().x, 1.0f);
  // The offset position sits 0.2 above the pointer: released at y = 1, it reads 1.2.
  EXPECT_FLOAT_EQ(unit->CurrentEventPositionWithOffset().y, 1.2f);
}

TEST(DragAndDrop, MovingBetweenAreasEndsTheFirstHoverBeforeTheNextAndAShortPressIsNoDrag) {
  BoardFixture f;
  f.Area("Left", {-2, 0, 0}, {2, 2});
  f.Area("Right", {2, 0, 0}, {2, 2});
  auto* unit = f.Draggable("Unit", {0, -3, 0});
  // The first press moves 0.2, which is short of 0.5. The second goes from (0, -3) to (-2, 0),
  // about 3.6, and becomes a drag.
  unit->minimumDrag = 0.5f;

  f.Events().PressAtWorld(0, {0, -3, 0});
  f.Events().MoveAtWorld(0, {0.2f, -3, 0});
  f.Events().ReleaseAtWorld(0, {0.2f, -3, 0});
  EXPECT_EQ(f.Frame(), Log{}) << "a press within the minimum drag ends without any area event or drag end";
  EXPECT_EQ(DraggableObject::DraggableBeingDraggedCount, 0);

  f.Events().PressAtWorld(0, {0, -3, 0});
  f.Events().MoveAtWorld(0, {-2, 0, 0});  // the drag starts here
  // Still within "Left", which covers x from -3 to -1 and y from -1 to 1, so this move raises its
  // hover. The next lands in "Right", and the last at (0, 3) is in neither. Nothing is released,
  // so the log holds no drop.
  f.Events().MoveAtWorld(0, {-2, 0.5f, 0});
  f.Events().MoveAtWorld(0, {2, 0, 0});
  f.Events().MoveAtWorld(0, {0, 3, 0});
  EXPECT_EQ(f.Frame(), (Log{"hovering Left", "hoverEnded Left", "hovering Right", "hoverEnded Right"}));
}

TEST(DragAndDrop, AReleaseOutsideEveryAreaRunsTheDragEndBehaviour) {
  struct Case {
    DraggableObjectOnDragEnded behaviour;
    bool destroyed;
    float endX;
  };
  // The pointer ends at x = 4: Nothing leaves the unit there and Reset brings it to the return
  // point at -3. The 0 for Destroy is a filler that is not compared.
  const Case cases[] = {
      {DraggableObjectOnDragEnded::Destroy, true, 0},
      {DraggableObjectOnDragEnded::Nothing, false, 4},
      {DraggableObjectOnDragEnded::Reset, false, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.behaviour));
    BoardFixture f;
    // Covers x from -1 to 1, so the release at 4 falls outside it. The unit starts over the area
    // but was not put in it, hence no "pickedUp" in the log.
    f.Area("Board", {0, 0, 0}, {2, 2});
    Engine::GameObject* returnPoint = Engine::GameObject::Create("Return point");
    returnPoint->transform().SetPosition({-3, 0, 0});
    auto* unit = f.Draggable("Unit", {0, 0, 0});
    unit->_defaultOnDragEndedEnum = c.behaviour;
    unit->_originalPosition = returnPoint;
    // The fixture already ran Setup with the draggable's default, so it has to run again for the
    // behaviour chosen above to count.
    unit->Setup(nullptr);
    // A Ref tests as empty once its object is destroyed; a plain pointer would dangle and could
    // not be checked below.
    Engine::Ref<Engine::GameObject> object = &unit->gameObject();

    f.Events().PressAtWorld(0, {0, 0, 0});
    f.Events().MoveAtWorld(0, {4, 0, 0});
    f.Events().ReleaseAtWorld(0, {4, 0, 0});
    EXPECT_EQ(f.Frame(), (Log{"end Unit"})) << "the one move only starts the drag";
    // One more frame passes before the object is checked, so a destruction requested during the
    // release has taken effect.
    f.host.StepFrame();
    EXPECT_EQ(!object, c.destroyed);
    if (!c.destroyed) {
      EXPECT_FLOAT_EQ(object->transform().position().x, c.endX);
    }
    EXPECT_EQ(DraggableObject::DraggableBeingDraggedCount, 0);
  }
}

TEST(DragAndDrop, ASecondFingerIsCancelledWhileAnotherPressIsFollowed) {
  BoardFixture f;
  f.Area("Board", {0, 0, 0}, {8, 8});
  f.Draggable("First", {-2, 0, 0});
  auto* second = f.Draggable("Second", {2, 0, 0});

  f.Events().PressAtWorld(0, {-2, 0, 0});
  f.Events().PressAtWorld(1, {2, 0, 0});
  f.Events().MoveAtWorld(1, {3, 3, 0});
  f.Events().ReleaseAtWorld(1, {3, 3, 0});
  EXPECT_EQ(f.Frame(), Log{}) << "the second finger's drag and release are ignored";
  EXPECT_FALSE(second->IsDragging());
  // The first finger is still down and counts from its press on, before any move.
  EXPECT_EQ(DraggableObject::DraggableBeingDraggedCount, 1);

  f.Events().MoveAtWorld(0, {-1, 1, 0});
  f.Events().ReleaseAtWorld(0, {-1, 1, 0});
  // The single move starts the drag, so no hover is logged, yet the release still finds the area
  // under it.
  EXPECT_EQ(f.Frame(), (Log{"dropped Board", "end First"}));
  EXPECT_EQ(DraggableObject::DraggableBeingDraggedCount, 0);
}

// A pressed draggable switched off counts as released: the press no longer blocks every other
// draggable, and its late release counts nothing twice.
TEST(DragAndDrop, DisablingAPressedDraggableReleasesThePress) {
  BoardFixture f;
  f.Area("Board", {0, 0, 0}, {8, 8});
  auto* first = f.Draggable("First", {-2, 0, 0});
  f.Draggable("Second", {2, 0, 0});

  f.Events().PressAtWorld(0, {-2, 0, 0});
  // Runs the press; without a frame it would still be waiting and the count would be 0.
  f.Frame();
  ASSERT_EQ(DraggableObject::DraggableBeingDraggedCount, 1);
  // Takes effect at once: the count is checked with no frame in between.
  first->SetEnabled(false);
  EXPECT_EQ(DraggableObject::DraggableBeingDraggedCount, 0) << "pressed but not yet dragging";
  f.Events().ReleaseAtWorld(0, {-2, 0, 0});
  f.Frame();
  EXPECT_EQ(DraggableObject::DraggableBeingDraggedCount, 0) << "the late release is not counted again";

  f.Events().PressAtWorld(1, {2, 0, 0});
  f.Events().MoveAtWorld(1, {1, 1, 0});
  f.Events().ReleaseAtWorld(1, {1, 1, 0});
  EXPECT_EQ(f.Frame(), (Log{"dropped Board", "end Second"})) << "another draggable works again";

  // Disabled while dragging: the drag ends through the drag-end behaviour.
  bool dragEnded = false;
  first->SetEnabled(true);
  // The callback stands in for the default drag-end behaviour, so the flag shows that disabling
  // went through it.
  first->Setup(nullptr, [&] { dragEnded = true; });
  f.Events().PressAtWorld(2, {-2, 0, 0});
  f.Events().MoveAtWorld(2, {-1, 0, 0});
  f.Frame();
  ASSERT_TRUE(first->IsDragging());
  // Leaves just what the disabling itself writes; the log is read directly below because Frame
  // would clear it.
  f.log.clear();
  first->SetEnabled(false);
  EXPECT_TRUE(dragEnded);
  EXPECT_EQ(f.log, (Log{"end First"}));
  EXPECT_EQ(DraggableObject::DraggableBeingDraggedCount, 0);
}

TEST(DragAndDrop, SetupRefusesABehaviourItDoesNotKnow) {
  BoardFixture f;
  auto* unit = f.Draggable("Unit", {0, 0, 0});
  // A value outside the enumerators. The fixture's own Setup call has already succeeded with the
  // default, so the throw comes from the call below.
  unit->_defaultOnDragEndedEnum = static_cast<DraggableObjectOnDragEnded>(7);
  try {
    unit->Setup(nullptr);
    // Reached when Setup returns normally. An exception of another type is not caught here and
    // fails the test as well.
    FAIL() << "no behaviour for 7";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "DraggableObjectOnDragEnded value (7) has no defined behaviour");
  }
}
