// The battle screen at phone, tablet and desktop window shapes: the shipped gameplay scene, its
// HUD and the summon popup over Stage_01's first room, laid out at that size. The board must be
// in view whole and clear of the controls, and the HUD and popup must fit the screen with their
// controls apart (rectangles of the UI model and the camera).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle_view/board/GridController.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "tests/battle_view/stage_run/BattleScreenRun.hpp"
#include "tests/support/TaskFailure.hpp"
#include "tests/support/layout/ScreenLayout.hpp"
#include "tests/support/layout/WindowShapes.hpp"

namespace Vantorel::Testing::StageRun {
namespace {

class BattleShapeTest : public ::testing::Test, public BattleScreenRun, public ::testing::WithParamInterface<WindowShape> {
 protected:
  // The board's cells on screen, in pixels: the cells' outer edges through the main camera.
  Engine::Rect BoardOnScreen() {
    const Engine::Camera* camera = Engine::Camera::main();
    const auto grids = Host().Scenes().FindObjectsOfType<GridController>();
    if (!camera || grids.empty()) {
      ADD_FAILURE() << "no main camera or no grid";
      return {};
    }
    const auto [topRight, bottomLeft] = grids.front()->GetGridLimitsInWorldPosition();
    // The limits are the corner cells' centres; a cell is one unit across.
    const Engine::Vector3 low = camera->WorldToScreenPoint({bottomLeft.x - 0.5f, bottomLeft.y - 0.5f, 0});
    const Engine::Vector3 high = camera->WorldToScreenPoint({topRight.x + 0.5f, topRight.y + 0.5f, 0});
    return Engine::Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                        std::abs(high.y - low.y)};
  }

  ScopedWindow window{GetParam()};
};

TEST_P(BattleShapeTest, TheBoardTheHudAndTheSummonPopupFitTheScreen) {
  ASSERT_TRUE(OpenUntilSummonPopup());
  Host().StepFrames(70);  // past the room counter's moment

  ExpectFitsTheScreen(Host().Scenes());
  const auto elements = ScreenLayout::Collect(Host().Scenes());

  const Engine::Rect board = BoardOnScreen();
  const Engine::Rect screen{0, 0, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
  EXPECT_GE(board.xMin(), screen.xMin());
  EXPECT_GE(board.yMin(), screen.yMin());
  EXPECT_LE(board.xMax(), screen.xMax());
  EXPECT_LE(board.yMax(), screen.yMax());
  // A finger meant for a cell must not land on a control instead.
  for (const ScreenLayout::Element& element : elements) {
    if (!element.control) continue;
    const Engine::Rect shared = Engine::Intersect(element.visible, board);
    EXPECT_TRUE(shared.width < 1.0f || shared.height < 1.0f)
        << element.path << " lies over the board at " << shared.x << ", " << shared.y;
  }
}

TEST_P(BattleShapeTest, TheRoomAndStageEndPopupsFitOverTheBattle) {
  ASSERT_TRUE(OpenUntilSummonPopup());
  for (const char* popup : {"RoomVictoryPopup", "StageVictoryPopup", "StageDefeatPopup"}) {
    SCOPED_TRACE(popup);
    auto open = ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen(popup, true);
    ASSERT_GE(Host().StepUntil([&] { return open.IsCompleted(); }, 600), 0);
    ASSERT_TRUE(open.IsCompletedSuccessfully()) << FailureOf(open);
    Host().StepUntil([] { return !ScreenFlowExtensions::SceneLoaderScreenFlow::IsScreenTransitioning(); }, 600);
    Host().StepFrames(40);  // past the popup's growing in
    ExpectFitsTheScreen(Host().Scenes());
  }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, BattleShapeTest, ::testing::ValuesIn(kWindowShapes), ShapeName);

}  // namespace
}  // namespace Vantorel::Testing::StageRun
