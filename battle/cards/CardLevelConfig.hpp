#pragma once

#include <cstdint>

namespace Vantorel {

// One level of the card level table: what leaving it costs and its part of the multiplier.
struct CardLevelConfig {
  // Soft currency a level-up from this level costs.
  int32_t UpgradeSCCost = 0;
  float BaseUpgrade = 0.0f;
};

}  // namespace Vantorel
