#include "economy/gacha/unit_card/GachaRemoteConfigs.hpp"

#include <nlohmann/json.hpp>

#include "economy/rewards/CreditAmountJson.hpp"

namespace Meta::Gacha {

void from_json(const nlohmann::json& json, GachaRemoteConfig& config) {
  if (json.contains("MultipleOpenHcDiscountPercentage")) {
    json.at("MultipleOpenHcDiscountPercentage").get_to(config.MultipleOpenHcDiscountPercentage);
  }
  if (json.contains("DefaultGachaPrice")) config.DefaultGachaPrice = Vantorel::ReadCreditAmountJson(json.at("DefaultGachaPrice"));
  if (json.contains("AlternativeGachaPrice")) {
    config.AlternativeGachaPrice = Vantorel::ReadCreditAmountJson(json.at("AlternativeGachaPrice"));
  }
}

void from_json(const nlohmann::json& json, GachaRemoteConfigs& configs) {
  if (json.contains("GachaNameToConfigDict")) json.at("GachaNameToConfigDict").get_to(configs.GachaNameToConfigDict);
}

}  // namespace Meta::Gacha
