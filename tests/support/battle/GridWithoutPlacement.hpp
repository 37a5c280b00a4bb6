#pragma once

#include "battle/stage_link/IGridController.hpp"

namespace Vantorel::Testing {

// The base of the battle tests' grids, which only convert positions: no unit ever stands on a
// cell, so no cell is free, taken or given back.
class GridWithoutPlacement : public IGridController {
 public:
  bool IsThereAvailableTeamTile(Core::Units::Teams::Teams) const override { return false; }
  bool TryToPutAtPosition(Engine::Vector2Int, BoardUnit*, std::optional<float>) override { return false; }
  bool TryToPopFromPosition(Engine::Vector2Int, BoardUnit*& unit) override {
    unit = nullptr;
    return false;
  }
  bool TryToGetFromPosition(Engine::Vector2Int, BoardUnit*& unit) const override {
    unit = nullptr;
    return false;
  }
  void OnBoardUnitInvalidDrop(BoardUnit*) override {}
  Engine::Event<BoardUnit*, Engine::Vector2Int>& UnitMovedEvent() override { return unitMoved_; }
  void Destroy() override {}

 private:
  Engine::Event<BoardUnit*, Engine::Vector2Int> unitMoved_;
};

}  // namespace Vantorel::Testing
