#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "economy/credits/CreditAmount.hpp"
#include "economy/rewards/IReward.hpp"

namespace Vantorel {

// A reward that is granted at most once: its strategy "singleCollectReward" refuses an id it has
// already granted. Level-up rewards are of this kind.
class SingleCollectReward : public IReward {
 public:
  static constexpr const char* StrategyId = "singleCollectReward";

  SingleCollectReward() = default;
  SingleCollectReward(std::string id, std::vector<BrannicGames::CreditAmount> creditsToAdd, std::string placement);

  const std::string& Id() const override { return id; }
  const std::vector<BrannicGames::CreditAmount>& CreditsToAdd() const override { return creditsToAdd; }
  const std::string& StrategyID() const override { return strategyId; }
  BrannicGames::Shop::BuyableType Type() const override { return BrannicGames::Shop::BuyableType::Consumable; }
  const std::string& Placement() const override { return placement; }

 private:
  std::string id;
  std::vector<BrannicGames::CreditAmount> creditsToAdd;
  std::string placement;
  std::string strategyId = StrategyId;
};

// {"Id": "...", "CreditsToAdd": [{"Name": "...", "Amount": 1}], "Placement": "..."}; a member the
// text lacks stays empty.
void from_json(const nlohmann::json& json, SingleCollectReward& reward);

}  // namespace Vantorel
