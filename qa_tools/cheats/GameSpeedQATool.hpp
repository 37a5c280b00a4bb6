#pragma once

namespace QATools {

// Tester buttons over the game-speed service: pause and the speeds from 1/100 to 100 times.
// Without the service (no stage running) they do nothing.
class GameSpeedQATool {
 public:
  static constexpr const char* Category = "Game Speed";
  static void RegisterTesterActions();
  static void Pause();
  static void UnlockAll(float scale);
};

}  // namespace QATools
