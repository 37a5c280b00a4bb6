/*
 * Holds the current grid controller and announces each replacement through an event.
 */
#pragma once

#include <memory>
#include <utility>

#include "stages/grid/IGridService.hpp"

namespace Vantorel {

class GridService final : public IGridService {
 public:
  Engine::Event<std::shared_ptr<IGridController>>& OnNewGridControllerSet() override { return onNewGridControllerSet_; }
  void SetGridControllerReference(std::shared_ptr<IGridController> reference) override {
    // Stored before the event is raised, so a listener that calls GridController() already gets
    // the new one; the move comes last because the parameter is used twice.
    gridController_ = reference;
    onNewGridControllerSet_.Invoke(std::move(reference));
  }
  std::shared_ptr<IGridController> GridController() const override { return gridController_; }

 private:
  Engine::Event<std::shared_ptr<IGridController>> onNewGridControllerSet_;
  std::shared_ptr<IGridController> gridController_;
};

}  // namespace Vantorel
