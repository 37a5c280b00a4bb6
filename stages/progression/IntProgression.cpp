/*
 * Builds a counter whose threshold is a function; the constructor taking a plain number wraps it
 * in a lambda, so both forms share one path. The threshold is not cached here: setting completion
 * and reading the percentage each ask for it again.
 */
#include "stages/progression/IntProgression.hpp"

#include <stdexcept>
#include <utility>

namespace ProgressionSystem {

IntProgression::IntProgression(std::string id, int completionThreshold,
                               std::shared_ptr<ProgressionElement> previousElement)
    : IntProgression(std::move(id), GetCompletionThresholdDelegate([completionThreshold] { return completionThreshold; }),
                     std::move(previousElement)) {}

IntProgression::IntProgression(std::string id, GetCompletionThresholdDelegate completionThresholdDelegate,
                               std::shared_ptr<ProgressionElement> previousElement)
    : ProgressionElement(std::move(id), std::move(previousElement)),
      getCompletionThreshold_(std::move(completionThresholdDelegate)) {
  // An empty std::function would otherwise throw only at the first threshold query, far from the
  // code that built the counter.
  if (!getCompletionThreshold_) throw std::invalid_argument("IntProgression: a counter needs its threshold");
}

void IntProgression::SetCompletionState(bool isComplete) { SetProgress(isComplete ? Threshold() : 0); }

// A fraction, not 0 to 100: 3 of 4 gives 0.75, and 6 of 4 gives 1.5, as nothing clamps it here.
float IntProgression::GetProgressPercentage() const {
  return static_cast<float>(GetCurrentProgress()) / static_cast<float>(Threshold());
}

}  // namespace ProgressionSystem
