#pragma once

#include <cstdint>

namespace Vantorel {

// The answer of a capped level to an increase.
enum class IncreaseStatus : int32_t {
  Successful = 0,
  AlreadyCompleted = 1,
  NotMetRules = 2,
};

}  // namespace Vantorel
