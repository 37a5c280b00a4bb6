#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "economy/rewards/Reward.hpp"
#include "economy/rewards/RewardsConstants.hpp"

namespace Vantorel {

// A reward that is granted at most once: its strategy "singleCollectReward" refuses an id it has
// already granted, in this run or an earlier one. Level-up rewards and stage chests are of this kind.
class SingleCollectReward : public Reward {
 public:
  static constexpr const char* StrategyId = RewardsConstants::Strategies::SingleCollectId;

  using Reward::Reward;

  const std::string& StrategyID() const override { return strategyId; }

  friend void from_json(const nlohmann::json& json, SingleCollectReward& reward) { reward.ReadJson(json); }

 private:
  std::string strategyId = StrategyId;
};

}  // namespace Vantorel
