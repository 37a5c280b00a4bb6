/*
 * Raises, lowers or resets the level and rank of all cached unit cards. The buttons pass a signed
 * amount to one of two loops, which read each card's zero-based value, let BoundedChange trim the
 * amount for that card, and apply the result through the card's debug method. Resetting has no
 * path of its own: it is a decrease large enough to reach zero.
 */
#include "qa_tools/cheats/CardProgressionQATool.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/ICardService.hpp"
#include "battle/stage_link/UnitCard.hpp"
#include "qa_tools/cheats/CheatSupport.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"

namespace QATools {
namespace {

std::shared_ptr<Vantorel::ICardService> RequireCards() {
  return RequireService<Vantorel::ICardService>("The card progression tools need the card service");
}

}  // namespace

// Returns the change to apply, not the new value, cut so that value plus change stays between 0
// and the largest int32_t. A value of 3 with amount -5 has target 0 and gives -3; with amount 1 it
// gives 1.
int32_t CardProgressionQATool::BoundedChange(int32_t value, int32_t amount) {
  // The sum is made in 64 bits, since adding in 32 bits could overflow before the clamp had a
  // chance to limit it.
  const int64_t target = std::clamp<int64_t>(int64_t{value} + amount, 0, std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(target - value);
}

Engine::Task<std::string> CardProgressionQATool::GetLevelSectionName() {
  return Engine::Tasks::FromResult(std::string("LEVEL"));
}
Engine::Task<std::string> CardProgressionQATool::GetRankSectionName() {
  return Engine::Tasks::FromResult(std::string("RANK"));
}

void CardProgressionQATool::ChangeAllCardsLevelByAmount(int32_t amount) {
  // The change is worked out for each card because the cards stand at different levels: for -5, a
  // card at 2 gets -2 while one at 9 gets the full -5. Null entries are skipped.
  for (const auto& card : RequireCards()->GetAllCachedUnitCards())
    if (card) card->DEBUG_ChangePlayerCardLevelByAmount(BoundedChange(card->PlayerCardLevel().ZeroBasedValue(), amount));
}

void CardProgressionQATool::ChangeAllCardsRankByAmount(int32_t amount) {
  for (const auto& card : RequireCards()->GetAllCachedUnitCards())
    if (card) card->DEBUG_ChangePlayerCardRankByAmount(BoundedChange(card->PlayerCardRank().ZeroBasedValue(), amount));
}

// The lowest int32_t takes any level below zero before clamping, so each card receives exactly
// minus its current level and lands on zero-based 0.
void CardProgressionQATool::ResetAllCardsLevel() { ChangeAllCardsLevelByAmount(std::numeric_limits<int32_t>::min()); }
void CardProgressionQATool::ResetAllCardsRank() { ChangeAllCardsRankByAmount(std::numeric_limits<int32_t>::min()); }

void CardProgressionQATool::RegisterTesterActions() {
  constexpr QAToolsColor Green{0, 1, 0, 1}, Red{1, 0, 0, 1};
  QAToolsRegistry::RegisterLabel(Category, "CardProgressionQATool.GetLevelSectionName", &GetLevelSectionName, {}, 20);
  // The four step buttons share this action name and one function, and differ in label, bound
  // amount and colour.
  const char* level = "CardProgressionQATool.ChangeAllCardsLevelByAmount";
  QAToolsRegistry::RegisterButton(Category, "Increase all card levels by 1", level, &ChangeAllCardsLevelByAmount, {int32_t{1}}, Green);
  QAToolsRegistry::RegisterButton(Category, "Decrease all card levels by 5", level, &ChangeAllCardsLevelByAmount, {int32_t{-5}}, Red);
  QAToolsRegistry::RegisterButton(Category, "Decrease all card levels by 1", level, &ChangeAllCardsLevelByAmount, {int32_t{-1}}, Red);
  QAToolsRegistry::RegisterButton(Category, "Increase all card levels by 5", level, &ChangeAllCardsLevelByAmount, {int32_t{5}}, Green);
  QAToolsRegistry::RegisterButton(Category, "Reset all cards level", "CardProgressionQATool.ResetAllCardsLevel",
                                  &ResetAllCardsLevel, {}, Red);
  QAToolsRegistry::RegisterLabel(Category, "CardProgressionQATool.GetRankSectionName", &GetRankSectionName, {}, 20);
  const char* rank = "CardProgressionQATool.ChangeAllCardsRankByAmount";
  QAToolsRegistry::RegisterButton(Category, "Increase all cards rank by 1", rank, &ChangeAllCardsRankByAmount, {int32_t{1}}, Green);
  QAToolsRegistry::RegisterButton(Category, "Decrease all cards rank by 5", rank, &ChangeAllCardsRankByAmount, {int32_t{-5}}, Red);
  QAToolsRegistry::RegisterButton(Category, "Decrease all cards rank by 1", rank, &ChangeAllCardsRankByAmount, {int32_t{-1}}, Red);
  QAToolsRegistry::RegisterButton(Category, "Increase all cards rank by 5", rank, &ChangeAllCardsRankByAmount, {int32_t{5}}, Green);
  QAToolsRegistry::RegisterButton(Category, "Reset all cards rank", "CardProgressionQATool.ResetAllCardsRank",
                                  &ResetAllCardsRank, {}, Red);
}

}  // namespace QATools
