#pragma once

#include <functional>

#include "stages/progression/ProgressionElement.hpp"

namespace ProgressionSystem {

// The threshold of a counter, asked anew each time it is needed (a card's level cap grows with
// its rank).
using GetCompletionThresholdDelegate = std::function<int()>;

// A counter toward a threshold. It may pass the threshold; see CappedIntProgression for one
// that stops there.
class IntProgression : public ProgressionElement {
 public:
  IntProgression(std::string id, int completionThreshold, std::shared_ptr<ProgressionElement> previousElement = nullptr);
  IntProgression(std::string id, GetCompletionThresholdDelegate completionThresholdDelegate,
                 std::shared_ptr<ProgressionElement> previousElement = nullptr);

  bool IsComplete() const override { return currentProgress_ >= Threshold(); }
  void IncreaseProgress(int amount) override { currentProgress_ += amount; }
  void SetCompletionState(bool isComplete) override;
  float GetProgressPercentage() const override;
  int GetCurrentProgress() const override { return currentProgress_; }
  int GetRequiredProgress() const override { return Threshold(); }
  virtual void SetProgress(int amount) { currentProgress_ = amount; }

 protected:
  int Threshold() const { return getCompletionThreshold_(); }
  int currentProgress_ = 0;

 private:
  GetCompletionThresholdDelegate getCompletionThreshold_;
};

}  // namespace ProgressionSystem
