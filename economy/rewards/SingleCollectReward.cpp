/*
 * Builds a single-collect reward from an id, credits and a placement, either directly or from
 * JSON.
 */
#include "economy/rewards/SingleCollectReward.hpp"

#include <nlohmann/json.hpp>

#include "economy/rewards/CreditAmountJson.hpp"

namespace Vantorel {

SingleCollectReward::SingleCollectReward(std::string id, std::vector<BrannicGames::CreditAmount> creditsToAdd,
                                         std::string placement)
    : id(std::move(id)), creditsToAdd(std::move(creditsToAdd)), placement(std::move(placement)) {}

// Each key is optional: a missing "Id" or "Placement" stays an empty string, and a missing
// "CreditsToAdd" gives no credits.
void from_json(const nlohmann::json& json, SingleCollectReward& reward) {
  std::string id;
  std::string placement;
  std::vector<BrannicGames::CreditAmount> credits;
  if (json.contains("Id")) json.at("Id").get_to(id);
  if (json.contains("Placement")) json.at("Placement").get_to(placement);
  if (json.contains("CreditsToAdd")) {
    for (const nlohmann::json& credit : json.at("CreditsToAdd")) credits.push_back(ReadCreditAmountJson(credit));
  }
  // Assigns a whole new reward, so nothing the target held before survives.
  reward = SingleCollectReward(std::move(id), std::move(credits), std::move(placement));
}

}  // namespace Vantorel
