#pragma once

#include "stages/progression/ProgressionElement.hpp"

namespace ProgressionSystem {

// A flag: done or not (a stage of a chapter, say).
class BoolProgression : public ProgressionElement {
 public:
  BoolProgression(std::string id, std::shared_ptr<ProgressionElement> previousElement = nullptr);

  bool IsComplete() const override { return isComplete_; }
  // Any increase, even by 0 or less, completes the flag: stored progress of any amount means done.
  void IncreaseProgress(int amount) override;
  void SetCompletionState(bool isComplete) override { isComplete_ = isComplete; }
  float GetProgressPercentage() const override { return static_cast<float>(GetCurrentProgress()); }
  int GetCurrentProgress() const override { return isComplete_ ? 1 : 0; }
  int GetRequiredProgress() const override { return 1; }

 private:
  bool isComplete_ = false;
};

}  // namespace ProgressionSystem
