#pragma once

#include <memory>
#include <set>
#include <string>

#include "economy/rewards/IRewardsService.hpp"

namespace Vantorel {

// Gives rewards by buying them through the registered shop; remembers the single-collect claims
// in memory and in the ClaimedSingleCollectRewardsDao table.
class RewardsService : public IRewardsService {
 public:
  // Reads the stored claims before answering.
  static Engine::Task<std::shared_ptr<IRewardsService>> Create();

  Engine::Task<void> Setup();

  Engine::Event<const RewardList&, bool>& OnRewardsGiven() override { return onRewardsGiven; }
  Engine::Task<void> GiveMultipleRewards(RewardList rewards, bool suppressFeedbacks) override;
  Engine::Task<void> GiveSingleReward(std::shared_ptr<IReward> reward, bool suppressFeedbacks) override;
  bool HasRewardBeenCollectedBefore(const IReward& reward) const override;

  // True when the shop granted the reward; a granted single-collect reward is claimed.
  Engine::Task<bool> TryGiveReward(std::shared_ptr<IReward> reward);

 private:
  Engine::Event<const RewardList&, bool> onRewardsGiven;
  std::set<std::string> collectedRewardIdsCache;
};

}  // namespace Vantorel
