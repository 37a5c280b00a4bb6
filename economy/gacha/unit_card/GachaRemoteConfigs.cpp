/*
 * Parses the gacha boxes' prices from remote JSON and lists those no box may be sold at. Missing
 * fields keep their defaults while parsing; RemoteRecordProblems then checks both prices of each
 * box, so a price the JSON leaves out is still judged, as the default it was left with.
 */
#include "economy/gacha/unit_card/GachaRemoteConfigs.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "economy/rewards/CreditAmountJson.hpp"
#include "platform/text/Format.hpp"
#include "services/remote_config/RecordFields.hpp"

namespace Meta::Gacha {
namespace {

// The two tests are independent, so one price can add two messages: "Gems" at 0.5 fails both.
void CheckPrice(const std::string& box, const char* field, const BrannicGames::CreditAmount& price,
                std::vector<std::string>& problems) {
  const auto& credits = GachaRemoteConfigs::PriceCredits;
  // The name must match exactly, letter case included.
  if (std::find(credits.begin(), credits.end(), std::string_view(price.Name())) == credits.end()) {
    problems.push_back(Engine::Format("GachaNameToConfigDict[{0}].{1}.Name \"{2}\" is not a credit a box is paid in", box,
                                      field, price.Name()));
  }
  // A box for nothing, or for a fraction of a token, is a mistake in the value.
  if (price.Amount() < 1.0) {
    problems.push_back(Engine::Format("GachaNameToConfigDict[{0}].{1}.Amount {2} is below 1", box, field, price.Amount()));
  }
}

}  // namespace

void from_json(const nlohmann::json& json, GachaRemoteConfig& config) {
  if (json.contains("MultipleOpenHcDiscountPercentage")) {
    // Despite the field's name the value is a fraction between the two bounds: 0.1 is accepted,
    // while 10 is out of range.
    config.MultipleOpenHcDiscountPercentage = BrannicGames::Firebase::RecordFields::Float(
        json.at("MultipleOpenHcDiscountPercentage"), "MultipleOpenHcDiscountPercentage", 0.0f, 1.0f);
  }
  if (json.contains("DefaultGachaPrice")) config.DefaultGachaPrice = Vantorel::ReadCreditAmountJson(json.at("DefaultGachaPrice"));
  if (json.contains("AlternativeGachaPrice")) {
    config.AlternativeGachaPrice = Vantorel::ReadCreditAmountJson(json.at("AlternativeGachaPrice"));
  }
}

void from_json(const nlohmann::json& json, GachaRemoteConfigs& configs) {
  if (json.contains("GachaNameToConfigDict")) json.at("GachaNameToConfigDict").get_to(configs.GachaNameToConfigDict);
}

std::vector<std::string> RemoteRecordProblems(const GachaRemoteConfigs& configs) {
  std::vector<std::string> problems;
  // The map is sorted by box name, so the messages come in that order, whatever the order in the
  // JSON.
  for (const auto& [box, config] : configs.GachaNameToConfigDict) {
    CheckPrice(box, "DefaultGachaPrice", config.DefaultGachaPrice, problems);
    CheckPrice(box, "AlternativeGachaPrice", config.AlternativeGachaPrice, problems);
  }
  return problems;
}

}  // namespace Meta::Gacha
