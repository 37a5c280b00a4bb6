/*
 * Gives unit cards to the player by number, then refreshes the inventory screen. Numbers become
 * padded ids through CardId, the card service adds them, and ReloadCardInventory runs last so that
 * a reloaded screen is built after the cards were added. A single card goes through AddNewCard,
 * while the two bulk buttons share GiveCards.
 */
#include "qa_tools/cheats/CardOwnershipQATool.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/Format.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "qa_tools/cheats/CheatSupport.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"

namespace QATools {
namespace {

std::shared_ptr<Vantorel::ICardService> RequireCards() {
  return RequireService<Vantorel::ICardService>("The card ownership tools need the card service");
}

// Only where a screen flow runs is there an inventory screen to reload.
void ReloadCardInventory() {
  if (ServiceLocator::GameServices::GetService<BrannicGames::ScreenFlow::IScreenFlowController>())
    ScreenFlowExtensions::SceneLoaderScreenFlow::ReloadIfGameIsOnSpecificScene("CardInventoryScreen");
}

// Passes the whole list in one call and reloads once, so giving a hundred cards does not reload
// the screen a hundred times.
void GiveCards(const std::vector<std::string>& ids) {
  RequireCards()->AddNewCards(ids);
  ReloadCardInventory();
}

}  // namespace

// The padding has to match the ids written out in GiveCoreLoopCards: 7 gives "007", 14 gives "014"
// and 100 gives "100".
std::string CardOwnershipQATool::CardId(int number) { return Engine::Format("{0:000}", number); }

Engine::Task<std::string> CardOwnershipQATool::ShowProgressionToolInstructions() {
  return Engine::Tasks::FromResult(std::string("Use card NUMERICAL id to interact with tool"));
}

void CardOwnershipQATool::GiveCard(std::string stringNumber) {
  // Text that is not a whole number is logged and ends the call before any service is asked for,
  // so no card is added and no screen reloads.
  const auto number = WholeNumber(stringNumber);
  if (!number) {
    Engine::Log::Error("Trying to use Card Ownership QATool with invalid '" + stringNumber + "' value");
    return;
  }
  RequireCards()->AddNewCard(CardId(*number));
  ReloadCardInventory();
}

void CardOwnershipQATool::GiveAllCards() {
  std::vector<std::string> ids;
  // The upper bound is included, so the list holds 100 ids.
  for (int number = 1; number <= 100; ++number) ids.push_back(CardId(number));
  GiveCards(ids);
}

void CardOwnershipQATool::GiveCoreLoopCards() {
  // A fixed choice, not a range: "007" and "012" are left out between "002" and "014".
  GiveCards({"002", "003", "004", "005", "006", "008", "009", "010", "011", "013", "014"});
}

void CardOwnershipQATool::RegisterTesterActions() {
  QAToolsRegistry::RegisterLabel(CardCreditCategoryName, "CardOwnershipQATool.ShowProgressionToolInstructions",
                                 &ShowProgressionToolInstructions, {}, 0.5f);
  QAToolsRegistry::RegisterInputText(CardCreditCategoryName, "Give card", "CardOwnershipQATool.GiveCard", &GiveCard);
  QAToolsRegistry::RegisterButton(CardCreditCategoryName, "Give all cards", "CardOwnershipQATool.GiveAllCards",
                                  &GiveAllCards);
  QAToolsRegistry::RegisterButton(CardCreditCategoryName, "Give CORE LOOP cards",
                                  "CardOwnershipQATool.GiveCoreLoopCards", &GiveCoreLoopCards);
}

}  // namespace QATools
