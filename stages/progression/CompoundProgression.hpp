#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stages/progression/ProgressionElement.hpp"

namespace ProgressionSystem {

// A group whose progress is the number of its complete children (a chapter of stages, say).
// Chaining between children is each child's own previous element.
class CompoundProgression : public ProgressionElement {
 public:
  CompoundProgression(std::string id, std::shared_ptr<ProgressionElement> previousElement = nullptr);

  // True when every child is complete, so also without children.
  bool IsComplete() const override;
  // Completes up to `amount` children that are not complete yet, in order, unlocked or not.
  void IncreaseProgress(int amount) override;
  void SetCompletionState(bool isComplete) override;
  // Without children this is 0 / 0: not a number, as a float division gives it.
  float GetProgressPercentage() const override;
  int GetCurrentProgress() const override;
  int GetRequiredProgress() const override { return static_cast<int>(children_.size()); }

  // A copy: changing it leaves the compound as it is.
  std::vector<std::shared_ptr<ProgressionElement>> ChildProgressionElements() const { return children_; }
  // Appends the child. isSequential changes nothing: chaining is the child's previous element.
  void AddProgressionElement(std::shared_ptr<ProgressionElement> element, bool isSequential = false);
  // The first direct child with exactly that id, or null.
  std::shared_ptr<ProgressionElement> GetChildElementWithId(const std::string& childId) const;

 private:
  std::vector<std::shared_ptr<ProgressionElement>> children_;
};

}  // namespace ProgressionSystem
