#pragma once

#include <memory>
#include <vector>

#include "economy/rewards/IReward.hpp"
#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel {

using RewardList = std::vector<std::shared_ptr<IReward>>;

// Grants rewards through the shop, each by its own strategy, and tells its listeners which were
// given.
class IRewardsService {
 public:
  virtual ~IRewardsService() = default;

  // Raised after a give with the rewards that were granted and whether the listeners should
  // show nothing.
  virtual Engine::Event<const RewardList&, bool>& OnRewardsGiven() = 0;
  // Grants each reward in order and then notifies once with those granted, even when none was.
  virtual Engine::Task<void> GiveMultipleRewards(RewardList rewards, bool suppressFeedbacks) = 0;
  // Buys the reward through the registered shop and, when that succeeded, tells the listeners
  // of given rewards (with the flag that asks them to show nothing).
  virtual Engine::Task<void> GiveSingleReward(std::shared_ptr<IReward> reward, bool suppressFeedbacks) = 0;
  // Whether a single-collect reward of this id was ever granted.
  virtual bool HasRewardBeenCollectedBefore(const IReward& reward) const = 0;
};

}  // namespace Vantorel
