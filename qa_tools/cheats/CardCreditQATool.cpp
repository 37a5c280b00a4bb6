#include "qa_tools/cheats/CardCreditQATool.hpp"

#include <charconv>
#include <stdexcept>

#include "app_core/constants/SystemConstants.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "economy/credits/ICredits.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/EnumNames.hpp"
#include "platform/text/Format.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"

namespace QATools {

int32_t CardCreditQATool::cardNumericalId = 0;

namespace {

std::shared_ptr<BrannicGames::ICredits> RequireCredits() {
  auto credits = ServiceLocator::GameServices::GetService<BrannicGames::ICredits>();
  if (!credits) throw std::runtime_error("The card credit stepper needs the credits service");
  return credits;
}

}  // namespace

std::string CardCreditQATool::CardCreditName() { return Engine::Format("UnitCard_{0:000}", cardNumericalId); }

Engine::Task<std::string> CardCreditQATool::ShowToolInstructions() {
  const double balance = RequireCredits()->GetCreditValue(CardCreditName());
  return Engine::Tasks::FromResult(Engine::Format("= CURRENT = \nID: {0}\n", cardNumericalId) +
                                   Engine::Format("Current wallet: {0}\n\n", balance) +
                                   "= USAGE =\n First set NUMBER of card and then interact with widget.");
}

void CardCreditQATool::SetToolValue(std::string stringNumber) {
  int32_t number = 0;
  auto [end, error] = std::from_chars(stringNumber.data(), stringNumber.data() + stringNumber.size(), number);
  if (stringNumber.empty() || error != std::errc() || end != stringNumber.data() + stringNumber.size()) {
    Engine::Log::Error("Trying to use Card Credit QATool with invalid '" + stringNumber + "' value");
    return;
  }
  cardNumericalId = number;
}

double CardCreditQATool::GiveCredit(std::string, double value) {
  RequireCredits()->AddCredits(CardCreditName(), value,
                               Engine::EnumToString(Constants::SystemConstants::AnalyticsSourceType::QATools));
  return RequireCredits()->GetCreditValue(CardCreditName());
}

void CardCreditQATool::RegisterTesterActions() {
  QAToolsRegistry::RegisterLabel(CardCreditCategoryName, "CardCreditQATool.ShowToolInstructions", &ShowToolInstructions,
                                 {}, 0.5f);
  QAToolsRegistry::RegisterInputText(CardCreditCategoryName, "Set NUMBER id", "CardCreditQATool.SetToolValue",
                                     &SetToolValue);
  QAToolsRegistry::RegisterCreditsButton(CardCreditCategoryName, "UnitCard GIVER", "CardCreditQATool.GiveCredit",
                                         &GiveCredit, 0.5f);
}

}  // namespace QATools
