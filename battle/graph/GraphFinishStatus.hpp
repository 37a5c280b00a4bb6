#pragma once

#include <cstdint>

namespace Vantorel {

// How the last run of a behaviour graph ended. A run that failed with an error keeps Unknown.
enum class GraphFinishStatus : int32_t {
  Unknown = 0,
  Succeeded = 1,
  Canceled = 2,
};

}  // namespace Vantorel
