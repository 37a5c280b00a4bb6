#include "economy/rewards/CreditAmountJson.hpp"

#include <cctype>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>


namespace Vantorel {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

BrannicGames::CreditAmount ReadCreditAmountJson(const nlohmann::json& json) {
  if (!json.is_object()) {
    throw nlohmann::json::type_error::create(302, "a credit amount must be an object, not " + std::string(json.type_name()), &json);
  }
  std::string name;
  double amount = 0.0;
  for (const auto& [key, value] : json.items()) {
    if (SameIgnoringCase(key, "Name")) value.get_to(name);
    if (SameIgnoringCase(key, "Amount")) value.get_to(amount);
  }
  return BrannicGames::CreditAmount(std::move(name), amount);
}

}  // namespace Vantorel
