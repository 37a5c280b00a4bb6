#pragma once

#include <cstdint>

namespace Vantorel {

// The player's step of the first-time flow, kept in persistent data under "FTUECompleted" as the
// step's number (no entry reads as FirstPlay). Every call fetches IPersistentData from
// GameServices; each store overwrites the step, so storing an earlier step moves the player back.
class FTUEHelper {
 public:
  enum class FTUEStep : int32_t { FirstPlay = 0, SlideshowOver = 1, FirstGameplayOver = 2 };

  static void SetFTUEFirstPlay();
  static void SetFTUESlideshowOver();
  // The hub stores this each time it starts: the flow is then complete.
  static void SetFTUECompleted();

  static bool IsFtueStepEqualOrGreaterValue(FTUEStep ftueStep);
  static bool IsFTUESlideshowOver() { return IsFtueStepEqualOrGreaterValue(FTUEStep::SlideshowOver); }
  static bool IsFTUECompleted() { return IsFtueStepEqualOrGreaterValue(FTUEStep::FirstGameplayOver); }
};

}  // namespace Vantorel
