#pragma once

#include <cstdint>
#include <string>

#include "platform/async/Task.hpp"

namespace QATools {

// Tester buttons that move the level or the rank of every cached unit card, never below 0.
class CardProgressionQATools {
 public:
  static constexpr const char* Category = "Card Progression";
  static void RegisterTesterActions();

  // Every card-progression tester control of the open screens, hidden ones included, shows
  // itself when it is hidden in the hierarchy and hides itself otherwise.
  static void ToggleShowCardLevelDebug();

  static Engine::Task<std::string> GetLevelSectionName();
  static Engine::Task<std::string> GetRankSectionName();
  static void ChangeAllCardsLevelByAmount(int32_t amount);
  static void ChangeAllCardsRankByAmount(int32_t amount);
  // The smallest amount there is: every level (rank) becomes 0.
  static void ResetAllCardsLevel();
  static void ResetAllCardsRank();
  // The change that moves `value` by `amount` within 0 and the largest 32-bit integer.
  static int32_t BoundedChange(int32_t value, int32_t amount);
};

}  // namespace QATools
