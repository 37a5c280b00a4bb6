#pragma once

#include "stages/progression/IntProgression.hpp"

namespace ProgressionSystem {

// A counter that never passes its threshold (its cap). Once the cap is reached, increases of
// any sign are ignored; SetProgress bounds only from above.
class CappedIntProgression : public IntProgression {
 public:
  using IntProgression::IntProgression;

  void IncreaseProgress(int amount) override;
  void SetProgress(int amount) override;
};

}  // namespace ProgressionSystem
