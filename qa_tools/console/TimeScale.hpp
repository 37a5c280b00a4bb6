#pragma once

namespace QATools {

// Buttons that set how fast game time runs, from stopped to a hundred times.
class TimeScale {
 public:
  static constexpr const char* Category = "Time Scale";
  static void RegisterTesterActions();
  // Sets the global time scale of game time.
  static void UnlockAll(float scale);
};

}  // namespace QATools
