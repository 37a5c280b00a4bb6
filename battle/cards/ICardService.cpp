/*
 * Maps card ids to credit names and back, and reads a card's copies by building the name and
 * asking the registered credits for its balance.
 */
#include "battle/cards/ICardService.hpp"

#include <cctype>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardCredits.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

std::string ICardService::GetUnitCardCreditId(const std::string& cardId) { return UnitCardCreditPrefix + cardId; }

std::string ICardService::GetUnitCardCreditId(int cardId) {
  // Padding makes 6 read the same credit as the id "006"; the text id "6" names a different one,
  // and 1234 keeps its four digits.
  return UnitCardCreditPrefix + Engine::Format("{0:000}", cardId);
}

bool ICardService::TryGetCardId(const std::string& creditName, std::string& cardId) {
  const std::string prefix = UnitCardCreditPrefix;
  const size_t at = creditName.find(prefix);
  if (at == std::string::npos) {
    cardId.clear();
    return false;
  }
  // Scanning stops at the first non-digit: "UnitCard_12b" gives "12", while "UnitCard_x" gives an
  // empty id and still returns true.
  size_t end = at + prefix.size();
  while (end < creditName.size() && std::isdigit(static_cast<unsigned char>(creditName[end]))) ++end;
  cardId = creditName.substr(at + prefix.size(), end - at - prefix.size());
  return true;
}

double ICardService::GetUnitCardCreditAmount(const std::string& cardId) {
  auto credits = ServiceLocator::GameServices::GetService<ICardCredits>();
  return credits ? credits->GetCreditValue(GetUnitCardCreditId(cardId)) : 0.0;
}

double ICardService::GetUnitCardCreditAmount(int cardId) {
  auto credits = ServiceLocator::GameServices::GetService<ICardCredits>();
  return credits ? credits->GetCreditValue(GetUnitCardCreditId(cardId)) : 0.0;
}

}  // namespace Vantorel
