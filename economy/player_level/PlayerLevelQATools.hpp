#pragma once

#include <cstdint>

namespace QATools {

// Tester buttons that add player experience.
struct PlayerLevelQATools {
  static constexpr const char* Category = "Player Level";

  // Puts the seven buttons on the testers' panel (once, from start-up or a tool).
  static void RegisterTesterActions();

  // Adds experience through the player level service; nothing without one.
  static void AddExp(int32_t exp);
};

}  // namespace QATools
