#pragma once

#include <memory>

#include "battle/stage_link/IGridController.hpp"

namespace Vantorel {

// Access to the grid controller registered in the service locator. Not the board's grid
// component (battle_view), which registers itself there.
class GridControllerLocator {
 public:
  GridControllerLocator() = delete;

  // std::runtime_error "GridController Singleton - There is no IGridController registered!"
  // when none is.
  static std::shared_ptr<IGridController> Instance();
  static bool TryGetInstance(std::shared_ptr<IGridController>& gridController);
};

}  // namespace Vantorel
