#pragma once

#include <string>

namespace BrannicGames::Gacha::PitySystem {

// Tester actions over the pity counters.
struct QAToolsMethods {
  static constexpr const char* Category = "Gacha";

  // Puts the actions on the testers' panel (once, from start-up or a tool).
  static void RegisterTesterActions();

  // Logs every configured counter with its count and threshold under "Gacha".
  static void LogAllPityCountersSates();
  // The text that logs.
  static std::string AllPityCountersText();
};

}  // namespace BrannicGames::Gacha::PitySystem
