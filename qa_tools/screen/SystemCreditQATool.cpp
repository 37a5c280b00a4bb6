/*
 * Gives the panel one stepper for each listed credit, all bound to the same GiveCredit function,
 * which changes a balance and returns it.
 */
#include "qa_tools/screen/SystemCreditQATool.hpp"

#include "app_core/constants/SystemConstants.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "economy/credits/ICredits.hpp"
#include "platform/text/EnumNames.hpp"
#include "qa_tools/cheats/CheatSupport.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"

namespace QATools {
namespace {

std::shared_ptr<BrannicGames::ICredits> RequireCredits() {
  return RequireService<BrannicGames::ICredits>("GiveCredit needs the credits service");
}

}  // namespace

double SystemCreditQATool::GiveCredit(std::string creditId, double value) {
  auto credits = RequireCredits();
  // A value of 0 takes this path too, as an addition of nothing. The balance is read back
  // afterwards, so the result comes from the service and is not computed here.
  credits->AddCredits(creditId, value, Engine::EnumToString(Constants::SystemConstants::AnalyticsSourceType::QATools));
  return credits->GetCreditValue(creditId);
}

void SystemCreditQATool::RegisterTesterActions() {
  // The id tells the entries apart, since they share one function name.
  for (const char* id : {"SoftCurrency", "HardCurrency", "Energy", "PlayerExperience", "StandardGachaToken",
                         "SuperiorGachaToken", "SupremeGachaToken"})
    QAToolsRegistry::RegisterCreditsButton(Category, id, "SystemCreditQATool.GiveCredit", &GiveCredit, 0.5f);
}

}  // namespace QATools
