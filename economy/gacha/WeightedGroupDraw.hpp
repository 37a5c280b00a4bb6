#pragma once

#include <memory>
#include <vector>

#include "economy/gacha/GachaResultGroup.hpp"

namespace BrannicGames::Gacha {

// The weighted draw of one group. Shares are weight / sum × 100 in single precision, and the draw
// value is a float over [0, 100] with both ends included, so the walk over the shares can end
// without a group: when the value lands on 100 or above the float sum of the shares. Then the
// last group with a positive weight is taken, the group whose share the leftover lies next to.
// Null only when no group has a positive weight (no random value is drawn then).
std::shared_ptr<GachaResultGroup> DrawWeightedGroup(const std::vector<std::shared_ptr<GachaResultGroup>>& groups);

}  // namespace BrannicGames::Gacha
