#pragma once

namespace Vantorel {

// Whether the game plays by itself: every encounter starts its fight as an encounter marked
// for automatic play does, and the first-time popups answer themselves. The executable sets it
// from its --autoplay option for demos and unattended runs; off by default. Main thread only.
class AutoPlay {
 public:
  AutoPlay() = delete;

  static bool Enabled() { return enabled_; }
  static void SetEnabled(bool enabled) { enabled_ = enabled; }

 private:
  inline static bool enabled_ = false;
};

}  // namespace Vantorel
