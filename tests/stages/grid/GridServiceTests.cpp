/*
 * Checks that the grid service keeps only the controller set last and raises its event once per
 * set, in order. The handler reads the service back during the notification, which shows that the
 * new controller is stored before listeners run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "stages/grid/GridService.hpp"
#include "tests/support/battle/CellGrid.hpp"

TEST(GridService, KeepsTheLastControllerAndAnnouncesEachOneAfterStoringIt) {
  Vantorel::GridService service;
  EXPECT_EQ(service.GridController(), nullptr);
  auto first = std::make_shared<Vantorel::Testing::CellGrid>(3, 3);
  auto second = std::make_shared<Vantorel::Testing::CellGrid>(3, 3);
  std::vector<Vantorel::IGridController*> announced;
  service.OnNewGridControllerSet().Add([&](std::shared_ptr<Vantorel::IGridController> grid) {
    EXPECT_EQ(service.GridController(), grid) << "stored before it is announced";
    announced.push_back(grid.get());
  });
  service.SetGridControllerReference(first);
  service.SetGridControllerReference(second);
  EXPECT_EQ(announced, (std::vector<Vantorel::IGridController*>{first.get(), second.get()}));
  EXPECT_EQ(service.GridController(), second);
}
