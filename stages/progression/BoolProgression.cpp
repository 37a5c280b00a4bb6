/*
 * Completes a flag on any increase, ignoring the amount; going back to incomplete takes a direct
 * SetCompletionState(false).
 */
#include "stages/progression/BoolProgression.hpp"

#include <utility>

namespace ProgressionSystem {

BoolProgression::BoolProgression(std::string id, std::shared_ptr<ProgressionElement> previousElement)
    : ProgressionElement(std::move(id), std::move(previousElement)) {}

void BoolProgression::IncreaseProgress(int) { SetCompletionState(true); }

}  // namespace ProgressionSystem
