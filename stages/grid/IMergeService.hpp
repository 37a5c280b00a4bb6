#pragma once

#include <utility>
#include <vector>

#include "platform/async/Task.hpp"

namespace Vantorel::Core::Units {
class BoardUnit;
}

namespace Vantorel {

class IGridController;

// Whether two units on the board may become one of the next tier, and that merge.
class IMergeService {
 public:
  using BoardUnit = Core::Units::BoardUnit;

  virtual ~IMergeService() = default;

  virtual bool IsMergePossible(const BoardUnit* boardUnitInput1, const BoardUnit* boardUnitInput2) const = 0;
  // Merges without checking: `input1` is the unit that moved, `input2` the one that stood.
  virtual Engine::Task<BoardUnit*> MergeUnits(BoardUnit* boardUnitInput1, BoardUnit* boardUnitInput2,
                                             const IGridController& gridController) = 0;
  // (false, none) without touching either unit when they may not merge.
  virtual Engine::Task<std::pair<bool, BoardUnit*>> TryMergeUnits(BoardUnit* input1, BoardUnit* input2,
                                                                  const IGridController& gridController) = 0;
  virtual void GetMergeableUnits(const BoardUnit* unit, std::vector<BoardUnit*>& mergeable,
                                 std::vector<BoardUnit*>& notMergeable) const = 0;
};

}  // namespace Vantorel
