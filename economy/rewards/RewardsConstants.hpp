#pragma once

namespace Vantorel {

struct RewardsConstants {
  // The shop strategies that grant rewards, by the StrategyID of the reward kinds.
  struct Strategies {
    static constexpr const char* SingleCollectId = "singleCollectReward";
    static constexpr const char* UnlimitedCollectId = "unlimitedCollectReward";
  };
};

}  // namespace Vantorel
