/*
 * Holds a reward's data and fills it from JSON, handing each credit entry to ReadCreditAmountJson.
 */
#include "economy/rewards/Reward.hpp"

#include <nlohmann/json.hpp>

#include "economy/rewards/CreditAmountJson.hpp"
#include "services/remote_config/RecordFields.hpp"

namespace Vantorel {

Reward::Reward(std::string id, std::vector<BrannicGames::CreditAmount> creditsToAdd, std::string placement)
    : id(std::move(id)), creditsToAdd(std::move(creditsToAdd)), placement(std::move(placement)) {}

void Reward::ReadJson(const nlohmann::json& json) {
  namespace Fields = BrannicGames::Firebase::RecordFields;
  // Cleared first so that a reused object keeps nothing from an earlier read.
  id.clear();
  placement.clear();
  creditsToAdd.clear();
  // Unlike in a credit amount, these member names must match in case.
  if (json.contains("Id")) id = Fields::Text(json.at("Id"), "Id");
  if (json.contains("Placement")) placement = Fields::Text(json.at("Placement"), "Placement");
  if (json.contains("CreditsToAdd")) {
    for (const nlohmann::json& credit : json.at("CreditsToAdd")) creditsToAdd.push_back(ReadCreditAmountJson(credit));
  }
}

}  // namespace Vantorel
