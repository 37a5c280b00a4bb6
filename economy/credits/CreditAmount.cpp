/*
 * Reads a credit amount from content fields and converts lists of amounts to and from maps keyed
 * by name.
 */
#include "economy/credits/CreditAmount.hpp"

#include <stdexcept>

#include "platform/content/FieldReader.hpp"

namespace BrannicGames {

void CreditAmount::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("name", name_);
  fields.Read("amount", amount_);
}

std::map<std::string, double> CreditAmount::ToDict(const std::vector<CreditAmount>& amounts) {
  std::map<std::string, double> dictionary;
  for (const CreditAmount& amount : amounts) {
    // emplace keeps an existing entry and returns false, so "gold" 5 followed by "gold" 3 throws
    // instead of summing or overwriting.
    if (!dictionary.emplace(amount.Name(), amount.Amount()).second)
      throw std::invalid_argument("An item with the same key has already been added. Key: " + amount.Name());
  }
  return dictionary;
}

std::vector<CreditAmount> CreditAmount::FromDict(const std::map<std::string, double>& credits) {
  std::vector<CreditAmount> amounts;
  amounts.reserve(credits.size());
  for (const auto& [name, amount] : credits) amounts.emplace_back(name, amount);
  return amounts;
}

}  // namespace BrannicGames
