/*
 * Both lookups share one query to the service locator; Instance turns a missing controller into an
 * exception, TryGetInstance into false.
 */
#include "battle/stage_link/GridControllerLocator.hpp"

#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"

namespace Vantorel {

std::shared_ptr<IGridController> GridControllerLocator::Instance() {
  std::shared_ptr<IGridController> gridController;
  if (!TryGetInstance(gridController)) {
    throw std::runtime_error("GridController Singleton - There is no IGridController registered!");
  }
  return gridController;
}

bool GridControllerLocator::TryGetInstance(std::shared_ptr<IGridController>& gridController) {
  // Overwrites the caller's pointer even on failure, so one it held before is replaced by null.
  gridController = ServiceLocator::GameServices::GetService<IGridController>();
  return gridController != nullptr;
}

}  // namespace Vantorel
