/*
 * Works out a group's progress from its children on each call and keeps no count or flag of its
 * own. Completing or resetting the group writes to the children.
 */
#include "stages/progression/CompoundProgression.hpp"

#include <stdexcept>
#include <utility>

namespace ProgressionSystem {

CompoundProgression::CompoundProgression(std::string id, std::shared_ptr<ProgressionElement> previousElement)
    : ProgressionElement(std::move(id), std::move(previousElement)) {}

bool CompoundProgression::IsComplete() const {
  for (const auto& child : children_) {
    if (child->GetState() != ProgressionState::Complete) return false;
  }
  return true;
}

// Children already complete do not use up the amount: with complete, incomplete, incomplete and an
// amount of 1, the second is completed. Zero or a negative amount changes nothing, and a surplus
// is dropped once the children run out.
void CompoundProgression::IncreaseProgress(int amount) {
  int completed = 0;
  for (auto it = children_.begin(); completed < amount && it != children_.end(); ++it) {
    if ((*it)->IsComplete()) continue;
    (*it)->SetCompletionState(true);
    ++completed;
  }
}

void CompoundProgression::SetCompletionState(bool isComplete) {
  for (const auto& child : children_) child->SetCompletionState(isComplete);
}

float CompoundProgression::GetProgressPercentage() const {
  return static_cast<float>(GetCurrentProgress()) / static_cast<float>(children_.size());
}

int CompoundProgression::GetCurrentProgress() const {
  int complete = 0;
  for (const auto& child : children_) {
    if (child->GetState() == ProgressionState::Complete) ++complete;
  }
  return complete;
}

void CompoundProgression::AddProgressionElement(std::shared_ptr<ProgressionElement> element, bool) {
  // The loops above call each child without a null check, so null is kept out here.
  if (!element) throw std::invalid_argument("CompoundProgression: a child element is required");
  children_.push_back(std::move(element));
}

std::shared_ptr<ProgressionElement> CompoundProgression::GetChildElementWithId(const std::string& childId) const {
  for (const auto& child : children_) {
    if (child->Id() == childId) return child;
  }
  return nullptr;
}

}  // namespace ProgressionSystem
