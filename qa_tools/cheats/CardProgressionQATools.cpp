/*
 * Offers tester buttons that move all cached unit cards up or down in level and rank, and one that
 * toggles the inventory's debug controls. Level and rank follow the same route: a loop over the
 * card service's cards, a bounded change for each card, then the card's own debug method. The
 * toggle touches no card data; it works only on the controls found in the scenes. No state is kept
 * here between presses.
 */
#include "qa_tools/cheats/CardProgressionQATools.hpp"

#include <algorithm>
#include <limits>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/cards/UnitCard.hpp"
#include "meta_view/cards/CardProgressionChangerDebugView.hpp"
#include "platform/core/SceneManager.hpp"
#include "qa_tools/cheats/CheatSupport.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"

namespace QATools {
namespace {

std::shared_ptr<Vantorel::ICardService> RequireCards() {
  return RequireService<Vantorel::ICardService>("The card progression tools need the card service");
}

}  // namespace

// Limits a requested amount to what the value can take, with 0 as the floor and the largest
// int32_t as the ceiling. A value of 4 with amount -5 gives -4, and a value already at the ceiling
// gives 0 for any increase. For values of 0 or more the result always fits the 32-bit return type.
int32_t CardProgressionQATools::BoundedChange(int32_t value, int32_t amount) {
  // Widening value first makes the whole addition 64-bit; the clamp then sees the true sum even
  // when the amount is the lowest int32_t.
  const int64_t target = std::clamp<int64_t>(int64_t{value} + amount, 0, std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(target - value);
}

// The section names are fixed text, but labels are registered with functions that return a task,
// so the string is wrapped in one that is already finished.
Engine::Task<std::string> CardProgressionQATools::GetLevelSectionName() {
  return Engine::Tasks::FromResult(std::string("LEVEL"));
}
Engine::Task<std::string> CardProgressionQATools::GetRankSectionName() {
  return Engine::Tasks::FromResult(std::string("RANK"));
}

void CardProgressionQATools::ChangeAllCardsLevelByAmount(int32_t amount) {
  for (const auto& card : RequireCards()->GetAllCachedUnitCards())
    if (card) card->DEBUG_ChangePlayerCardLevelByAmount(BoundedChange(card->PlayerCardLevel().ZeroBasedValue(), amount));
}

// Works on the zero-based rank so that the floor of 0 in BoundedChange means the first rank. A
// card already there gets a change of 0 from a decrease, and the call is still made.
void CardProgressionQATools::ChangeAllCardsRankByAmount(int32_t amount) {
  for (const auto& card : RequireCards()->GetAllCachedUnitCards())
    if (card) card->DEBUG_ChangePlayerCardRankByAmount(BoundedChange(card->PlayerCardRank().ZeroBasedValue(), amount));
}

void CardProgressionQATools::ResetAllCardsLevel() { ChangeAllCardsLevelByAmount(std::numeric_limits<int32_t>::min()); }
// Passes through the same bounded loop as the step buttons: a card at zero-based rank 6 gets a
// change of -6, so no separate reset method is needed on the card.
void CardProgressionQATools::ResetAllCardsRank() { ChangeAllCardsRankByAmount(std::numeric_limits<int32_t>::min()); }

void CardProgressionQATools::ToggleShowCardLevelDebug() {
  auto* scenes = Engine::SceneManager::Current();
  if (!scenes) return;
  // Inactive ones too: the controls start hidden.
  for (auto* control : scenes->FindObjectsOfType<Vantorel::View::Inventory::Debug::CardProgressionChangerDebugView>(true)) {
    // Each control is told to toggle itself; this tool neither reads nor sets a common on or off
    // state.
    control->ToggleShowState();
  }
}

void CardProgressionQATools::RegisterTesterActions() {
  constexpr QAToolsColor Green{0, 1, 0, 1}, Red{1, 0, 0, 1};
  QAToolsRegistry::RegisterButton(Category, "Toggle card level debug", "CardProgressionQATools.ToggleShowCardLevelDebug",
                                  &ToggleShowCardLevelDebug, {});
  QAToolsRegistry::RegisterLabel(Category, "CardProgressionQATools.GetLevelSectionName", &GetLevelSectionName, {}, 20);
  const char* level = "CardProgressionQATools.ChangeAllCardsLevelByAmount";
  // The amount is bound at registration, so one function serves all four level buttons; a new step
  // size needs only another button with its own amount.
  QAToolsRegistry::RegisterButton(Category, "Increase all card levels by 1", level, &ChangeAllCardsLevelByAmount, {int32_t{1}}, Green);
  QAToolsRegistry::RegisterButton(Category, "Decrease all card levels by 5", level, &ChangeAllCardsLevelByAmount, {int32_t{-5}}, Red);
  QAToolsRegistry::RegisterButton(Category, "Decrease all card levels by 1", level, &ChangeAllCardsLevelByAmount, {int32_t{-1}}, Red);
  QAToolsRegistry::RegisterButton(Category, "Increase all card levels by 5", level, &ChangeAllCardsLevelByAmount, {int32_t{5}}, Green);
  QAToolsRegistry::RegisterButton(Category, "Reset all cards level", "CardProgressionQATools.ResetAllCardsLevel",
                                  &ResetAllCardsLevel, {}, Red);
  QAToolsRegistry::RegisterLabel(Category, "CardProgressionQATools.GetRankSectionName", &GetRankSectionName, {}, 20);
  // Shared by the four rank buttons, as the level name is above; the reset button has its own name
  // because it calls a function without arguments.
  const char* rank = "CardProgressionQATools.ChangeAllCardsRankByAmount";
  QAToolsRegistry::RegisterButton(Category, "Increase all cards rank by 1", rank, &ChangeAllCardsRankByAmount, {int32_t{1}}, Green);
  QAToolsRegistry::RegisterButton(Category, "Decrease all cards rank by 5", rank, &ChangeAllCardsRankByAmount, {int32_t{-5}}, Red);
  QAToolsRegistry::RegisterButton(Category, "Decrease all cards rank by 1", rank, &ChangeAllCardsRankByAmount, {int32_t{-1}}, Red);
  QAToolsRegistry::RegisterButton(Category, "Increase all cards rank by 5", rank, &ChangeAllCardsRankByAmount, {int32_t{5}}, Green);
  QAToolsRegistry::RegisterButton(Category, "Reset all cards rank", "CardProgressionQATools.ResetAllCardsRank",
                                  &ResetAllCardsRank, {}, Red);
}

}  // namespace QATools
