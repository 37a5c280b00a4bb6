#include "economy/rewards/CreditAmountJson.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/text/EqualsIgnoreCase.hpp"

namespace Vantorel {

BrannicGames::CreditAmount ReadCreditAmountJson(const nlohmann::json& json) {
  if (!json.is_object()) {
    throw nlohmann::json::type_error::create(302, "a credit amount must be an object, not " + std::string(json.type_name()), &json);
  }
  std::string name;
  double amount = 0.0;
  for (const auto& [key, value] : json.items()) {
    if (Engine::EqualsIgnoreCase(key, "Name")) value.get_to(name);
    if (Engine::EqualsIgnoreCase(key, "Amount")) value.get_to(amount);
  }
  return BrannicGames::CreditAmount(std::move(name), amount);
}

}  // namespace Vantorel
