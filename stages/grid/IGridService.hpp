#pragma once

#include <memory>

#include "platform/events/Event.hpp"

namespace Vantorel {

class IGridController;

// The long-lived way to the current room's grid, and word of each new one.
class IGridService {
 public:
  virtual ~IGridService() = default;

  virtual Engine::Event<std::shared_ptr<IGridController>>& OnNewGridControllerSet() = 0;
  // Stores the controller, then raises OnNewGridControllerSet with it.
  virtual void SetGridControllerReference(std::shared_ptr<IGridController> reference) = 0;
  virtual std::shared_ptr<IGridController> GridController() const = 0;
};

}  // namespace Vantorel
