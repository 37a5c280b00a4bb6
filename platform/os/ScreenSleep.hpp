#pragma once

#include <functional>

namespace Engine {

// Whether the device may dim and lock the screen while the game runs, as a phone's sleep
// time-out. A window back-end that can keep the screen awake applies the setting; without one
// (headless) it is only kept. Main thread only.
enum class SleepTimeout { SystemSetting, NeverSleep };

class ScreenSleep {
 public:
  ScreenSleep() = delete;

  static SleepTimeout Get();
  static void Set(SleepTimeout timeout);

  // Installed by a back-end (none: nothing applies the setting). It is called with the current
  // setting at once, and again on every change.
  using Applier = std::function<void(SleepTimeout)>;
  static void SetApplier(Applier applier);
};

}  // namespace Engine
