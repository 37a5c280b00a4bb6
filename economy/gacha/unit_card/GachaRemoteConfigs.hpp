#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "economy/credits/CreditAmount.hpp"

namespace Meta::Gacha {

// One box's prices. The default price is paid in the gacha token; the alternative one, in hard
// currency, when the player cannot pay the default; several boxes opened at once get the
// discount (a fraction: 0.1 is 10 %) on the alternative price.
struct GachaRemoteConfig {
  float MultipleOpenHcDiscountPercentage = 0.0f;
  BrannicGames::CreditAmount DefaultGachaPrice;
  BrannicGames::CreditAmount AlternativeGachaPrice;
};

// The value of the remote key "GachaRemoteConfig": each box's prices under its exact box name.
//   {"GachaNameToConfigDict": {"Standard": {"MultipleOpenHcDiscountPercentage": 0.1,
//     "DefaultGachaPrice": {"Name": "StandardGachaToken", "Amount": 1},
//     "AlternativeGachaPrice": {"Name": "HardCurrency", "Amount": 100}}}}
struct GachaRemoteConfigs {
  static constexpr const char* RemoteConfigKey = "GachaRemoteConfig";
  // The credits a box may be priced in (the gacha tokens and the two currencies).
  static constexpr std::array<std::string_view, 5> PriceCredits = {"StandardGachaToken", "SuperiorGachaToken",
                                                                    "SupremeGachaToken", "HardCurrency", "SoftCurrency"};

  std::map<std::string, GachaRemoteConfig> GachaNameToConfigDict;
};

// By field name: a member the text lacks keeps 0 or an empty price. The discount must lie in 0
// to 1 and an amount in the range of balances (RecordFieldError otherwise).
void from_json(const nlohmann::json& json, GachaRemoteConfig& config);
void from_json(const nlohmann::json& json, GachaRemoteConfigs& configs);

// What makes a fetched value unusable: a price below 1, or in a credit not in PriceCredits.
std::vector<std::string> RemoteRecordProblems(const GachaRemoteConfigs& configs);

}  // namespace Meta::Gacha
