#include "economy/rewards/Reward.hpp"

#include <nlohmann/json.hpp>

#include "economy/rewards/CreditAmountJson.hpp"

namespace Vantorel {

Reward::Reward(std::string id, std::vector<BrannicGames::CreditAmount> creditsToAdd, std::string placement)
    : id(std::move(id)), creditsToAdd(std::move(creditsToAdd)), placement(std::move(placement)) {}

void Reward::ReadJson(const nlohmann::json& json) {
  id.clear();
  placement.clear();
  creditsToAdd.clear();
  if (json.contains("Id")) json.at("Id").get_to(id);
  if (json.contains("Placement")) json.at("Placement").get_to(placement);
  if (json.contains("CreditsToAdd")) {
    for (const nlohmann::json& credit : json.at("CreditsToAdd")) creditsToAdd.push_back(ReadCreditAmountJson(credit));
  }
}

}  // namespace Vantorel
