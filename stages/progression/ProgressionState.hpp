#pragma once

#include <cstdint>

namespace ProgressionSystem {

// Where an element stands. Unlocked is 22 in stored and shown data, so the value is kept.
enum class ProgressionState : int32_t {
  Unset = 0,
  Locked = 1,
  Complete = 3,
  Unlocked = 22,
};

}  // namespace ProgressionSystem
