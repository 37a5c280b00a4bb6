#pragma once

#include <cstdint>
#include <string>

namespace BrannicGames::Gacha::PitySystem {

// A counter's stored count with the threshold in force for it. The default state, 0/0, is what
// an id the pity configuration does not know reads as.
struct PityCounterState {
  int32_t Counter = 0;
  int32_t ForceDropThreshold = 0;

  // "counter/threshold".
  std::string ToString() const;

  friend bool operator==(const PityCounterState&, const PityCounterState&) = default;
};

}  // namespace BrannicGames::Gacha::PitySystem
