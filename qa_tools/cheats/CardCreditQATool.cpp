/*
 * Lets a tester pick a unit card by number and step that card's credit. The chosen number is
 * shared static state: SetToolValue writes it, CardCreditName turns it into a credit name, and
 * both the instruction label and GiveCredit work through that name. A new number therefore takes
 * effect in both without registering anything again.
 */
#include "qa_tools/cheats/CardCreditQATool.hpp"

#include <algorithm>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "economy/credits/ICredits.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/Format.hpp"
#include "qa_tools/cheats/CheatSupport.hpp"
#include "qa_tools/screen/SystemCreditQATool.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"

namespace QATools {

// Until a number is set, the tools work on "UnitCard_000".
int32_t CardCreditQATool::cardNumericalId = 0;

namespace {

std::shared_ptr<BrannicGames::ICredits> RequireCredits() {
  return RequireService<BrannicGames::ICredits>("The card credit stepper needs the credits service");
}

}  // namespace

// Pads the number to three digits: 7 gives "UnitCard_007" and 123 gives "UnitCard_123".
std::string CardCreditQATool::CardCreditName() { return Engine::Format("UnitCard_{0:000}", cardNumericalId); }

Engine::Task<std::string> CardCreditQATool::ShowToolInstructions() {
  const double balance = RequireCredits()->GetCreditValue(CardCreditName());
  return Engine::Tasks::FromResult(Engine::Format("= CURRENT = \nID: {0}\n", cardNumericalId) +
                                   Engine::Format("Current wallet: {0}\n\n", balance) +
                                   "= USAGE =\n First set NUMBER of card and then interact with widget.");
}

Engine::Task<std::string> CardCreditQATool::ShowUnitCardIds() {
  auto configs = RequireService<Vantorel::ICardService>("The card list needs the card service")->GetAllCachedCardConfigs();
  // Null entries must go before the sort, because the comparison and the loop below both
  // dereference each config.
  std::erase(configs, nullptr);
  std::sort(configs.begin(), configs.end(), [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
  std::string text = "Card name - ID";
  for (const auto& config : configs) text += "\n" + config->Name() + " - " + config->ID();
  return Engine::Tasks::FromResult(text);
}

void CardCreditQATool::SetToolValue(std::string stringNumber) {
  // Text that is not a whole number ends here, so the card chosen earlier stays selected.
  const auto number = WholeNumber(stringNumber);
  if (!number) {
    Engine::Log::Error("Trying to use Card Credit QATool with invalid '" + stringNumber + "' value");
    return;
  }
  cardNumericalId = *number;
}

// The unnamed first argument is the stepper's own id. It is ignored because the credit depends on
// the number chosen at run time, while the stepper is registered once with a fixed signature.
double CardCreditQATool::GiveCredit(std::string, double value) {
  return SystemCreditQATool::GiveCredit(CardCreditName(), value);
}

void CardCreditQATool::RegisterTesterActions() {
  QAToolsRegistry::RegisterLabel(CardCreditCategoryName, "CardCreditQATool.ShowToolInstructions", &ShowToolInstructions,
                                 {}, 0.5f);
  QAToolsRegistry::RegisterInputText(CardCreditCategoryName, "Set NUMBER id", "CardCreditQATool.SetToolValue",
                                     &SetToolValue);
  QAToolsRegistry::RegisterCreditsButton(CardCreditCategoryName, "UnitCard GIVER", "CardCreditQATool.GiveCredit",
                                         &GiveCredit, 0.5f);
  QAToolsRegistry::RegisterLabel(CardCreditCategoryName, "CardCreditQATool.ShowUnitCardIds", &ShowUnitCardIds, {}, 1.0f);
}

}  // namespace QATools
