/*
 * Turns one JSON object into a credit amount, checking the kind of each recognised member and the
 * range of the amount, and skipping unknown members.
 */
#include "economy/rewards/CreditAmountJson.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "economy/credits/CreditRange.hpp"
#include "platform/text/EqualsIgnoreCase.hpp"
#include "services/remote_config/RecordFields.hpp"

namespace Vantorel {

BrannicGames::CreditAmount ReadCreditAmountJson(const nlohmann::json& json) {
  if (!json.is_object()) {
    throw nlohmann::json::type_error::create(302, "a credit amount must be an object, not " + std::string(json.type_name()), &json);
  }
  namespace Fields = BrannicGames::Firebase::RecordFields;
  std::string name;
  double amount = 0.0;
  // Looking members up by key would be case-sensitive, so all are walked. When two differ only in
  // case the later one wins, and keys come sorted: "amount" beats "Amount".
  for (const auto& [key, value] : json.items()) {
    if (Engine::EqualsIgnoreCase(key, "Name")) name = Fields::Text(value, "Name");
    // No amount can be more than a balance may hold; a negative one would take credits away.
    if (Engine::EqualsIgnoreCase(key, "Amount"))
      amount = Fields::Number(value, "Amount", BrannicGames::CreditRange::Lowest, BrannicGames::CreditRange::Highest);
  }
  return BrannicGames::CreditAmount(std::move(name), amount);
}

}  // namespace Vantorel
