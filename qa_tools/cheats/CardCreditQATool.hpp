#pragma once

#include <cstdint>
#include <string>

#include "platform/async/Task.hpp"

namespace QATools {

// A credit stepper over one unit card's credit: the tester types the card's number, then steps.
class CardCreditQATool {
 public:
  static constexpr const char* CardCreditCategoryName = "Card Credit";
  static void RegisterTesterActions();

  // The card whose credit the stepper changes.
  static int32_t cardNumericalId;

  static Engine::Task<std::string> ShowToolInstructions();
  // "Card name - ID", then a line of name and id for every cached card, by id.
  static Engine::Task<std::string> ShowUnitCardIds();
  // A whole number chooses the card; any other text is logged as an error.
  static void SetToolValue(std::string stringNumber);
  // Adds to "UnitCard_" + the chosen number with at least three digits (the stepper's own id is
  // not used) and gives that credit's balance.
  static double GiveCredit(std::string creditId, double value);
  static std::string CardCreditName();
};

}  // namespace QATools
