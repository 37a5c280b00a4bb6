#pragma once

#include <memory>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "stages/grid/IMergeService.hpp"

namespace Vantorel {

// Two units of one side, made from the same card and standing at the same tier below the last,
// become one unit of the next tier on the cell of the unit that stood there. Holds no state.
class MergeService final : public IMergeService {
 public:
  static Engine::Task<std::shared_ptr<MergeService>> Create();
  static DataStructures::MultiBaseInt GetMergeResultingTier(const BoardUnit& boardUnit);

  bool IsMergePossible(const BoardUnit* boardUnitInput1, const BoardUnit* boardUnitInput2) const override;
  Engine::Task<BoardUnit*> MergeUnits(BoardUnit* boardUnitInput1, BoardUnit* boardUnitInput2,
                                     const IGridController& gridController) override;
  Engine::Task<std::pair<bool, BoardUnit*>> TryMergeUnits(BoardUnit* input1, BoardUnit* input2,
                                                          const IGridController& gridController) override;
  void GetMergeableUnits(const BoardUnit* unit, std::vector<BoardUnit*>& mergeable,
                         std::vector<BoardUnit*>& notMergeable) const override;
};

}  // namespace Vantorel
