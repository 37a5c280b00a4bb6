#pragma once

#include <string>
#include <vector>

#include "platform/async/Task.hpp"

namespace QATools {

// Tester tools that give unit cards by their numbers, then reload the card inventory when it is
// the screen shown.
class CardOwnershipQATool {
 public:
  static constexpr const char* CardCreditCategoryName = "Card Ownership";
  static void RegisterTesterActions();

  // A card's id: its number written with at least three digits ("007").
  static std::string CardId(int number);

  static Engine::Task<std::string> ShowProgressionToolInstructions();
  // A whole number gives that card; any other text is logged as an error.
  static void GiveCard(std::string stringNumber);
  // "001" to "100" in one go.
  static void GiveAllCards();
  static void GiveCoreLoopCards();
};

}  // namespace QATools
