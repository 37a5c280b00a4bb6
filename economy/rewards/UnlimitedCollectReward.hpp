#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "economy/rewards/Reward.hpp"
#include "economy/rewards/RewardsConstants.hpp"

namespace Vantorel {

// A reward granted every time it is given (a stage's reward of every run).
class UnlimitedCollectReward : public Reward {
 public:
  static constexpr const char* StrategyId = RewardsConstants::Strategies::UnlimitedCollectId;

  using Reward::Reward;

  const std::string& StrategyID() const override { return strategyId; }

  friend void from_json(const nlohmann::json& json, UnlimitedCollectReward& reward) { reward.ReadJson(json); }

 private:
  std::string strategyId = StrategyId;
};

}  // namespace Vantorel
