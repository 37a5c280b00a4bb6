#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "economy/credits/CreditAmount.hpp"
#include "economy/rewards/IReward.hpp"

namespace Vantorel {

// What every reward holds: its id, the credits it grants and the placement its credit changes
// carry. The kind of reward (and so the strategy that grants it) is the subclass.
class Reward : public IReward {
 public:
  Reward() = default;
  Reward(std::string id, std::vector<BrannicGames::CreditAmount> creditsToAdd, std::string placement);

  const std::string& Id() const override { return id; }
  const std::vector<BrannicGames::CreditAmount>& CreditsToAdd() const override { return creditsToAdd; }
  BrannicGames::Shop::BuyableType Type() const override { return BrannicGames::Shop::BuyableType::Consumable; }
  const std::string& Placement() const override { return placement; }

 protected:
  // {"Id": "...", "CreditsToAdd": [{"Name": "...", "Amount": 1}], "Placement": "..."}; a member
  // the text lacks stays empty.
  void ReadJson(const nlohmann::json& json);

 private:
  std::string id;
  std::vector<BrannicGames::CreditAmount> creditsToAdd;
  std::string placement;
};

}  // namespace Vantorel
