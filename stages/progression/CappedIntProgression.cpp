#include "stages/progression/CappedIntProgression.hpp"

#include <algorithm>
#include <limits>

namespace ProgressionSystem {

void CappedIntProgression::IncreaseProgress(int amount) {
  if (IsComplete()) return;
  // Saturate rather than wrap: a stored value near the integer limit must not come back negative.
  const long long sum = static_cast<long long>(currentProgress_) + amount;
  const long long bounded = std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  SetProgress(static_cast<int>(bounded));
}

void CappedIntProgression::SetProgress(int amount) { currentProgress_ = std::min(amount, Threshold()); }

}  // namespace ProgressionSystem
