/*
 * Derives an element's state from its own completion and its predecessor's at each call, storing
 * no state.
 */
#include "stages/progression/ProgressionElement.hpp"

#include <utility>

namespace ProgressionSystem {

ProgressionElement::ProgressionElement(std::string id, std::shared_ptr<ProgressionElement> previousElement)
    : id_(std::move(id)), previousElement_(std::move(previousElement)) {}

// Looks one step back only: a complete predecessor unlocks this element even if it is itself still
// locked.
bool ProgressionElement::IsUnlocked() const { return !previousElement_ || previousElement_->IsComplete(); }

ProgressionState ProgressionElement::GetState() const {
  if (IsComplete()) return ProgressionState::Complete;
  if (IsUnlocked()) return ProgressionState::Unlocked;
  return ProgressionState::Locked;
}

}  // namespace ProgressionSystem
