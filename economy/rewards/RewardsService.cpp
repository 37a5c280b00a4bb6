#include "economy/rewards/RewardsService.hpp"

#include <stdexcept>

#include "app_core/logger/GameLogTags.hpp"
#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "economy/rewards/ClaimedSingleCollectRewardsDao.hpp"
#include "economy/rewards/SingleCollectReward.hpp"
#include "economy/shop/IShop.hpp"

namespace Vantorel {

Engine::Task<std::shared_ptr<IRewardsService>> RewardsService::Create() {
  auto service = std::make_shared<RewardsService>();
  co_await service->Setup();
  co_return service;
}

Engine::Task<void> RewardsService::Setup() {
  collectedRewardIdsCache = co_await ClaimedSingleCollectRewardsDao::GetDataAsHashSet();
}

Engine::Task<bool> RewardsService::TryGiveReward(std::shared_ptr<IReward> reward) {
  auto shop = ServiceLocator::GameServices::GetService<BrannicGames::Shop::IShop>();
  if (!shop) throw std::logic_error("a reward was given before the shop was registered");
  // Named tasks: the purchase waits for its save, so these awaits really suspend.
  Engine::Task<BrannicGames::Shop::BuyResult> buying = shop->Buy(reward);
  const BrannicGames::Shop::BuyResult result = co_await buying;
  if (!result.Success()) co_return false;
  // The strategies finish within the call, so nothing else can grant the same id in between.
  // The claim's row was written by the strategy, in the purchase's save action.
  if (dynamic_cast<const SingleCollectReward*>(reward.get())) collectedRewardIdsCache.insert(reward->Id());
  co_return true;
}

Engine::Task<void> RewardsService::GiveMultipleRewards(RewardList rewards, bool suppressFeedbacks) {
  RewardList given;
  for (auto& reward : rewards) {
    // An empty entry cannot be bought; the shop would fail the whole list on it.
    if (!reward) {
      if (auto logger = ServiceLocator::GameServices::GetService<BrannicGames::ILogger>())
        logger->LogError(BrannicGames::GameLogTags::REWARDS, "An empty reward in a list of rewards was skipped");
      continue;
    }
    Engine::Task<bool> giving = TryGiveReward(reward);
    if (co_await giving) given.push_back(reward);
  }
  onRewardsGiven.Invoke(given, suppressFeedbacks);
}

Engine::Task<void> RewardsService::GiveSingleReward(std::shared_ptr<IReward> reward, bool suppressFeedbacks) {
  Engine::Task<bool> giving = TryGiveReward(reward);
  if (!co_await giving) co_return;
  onRewardsGiven.Invoke(RewardList{reward}, suppressFeedbacks);
}

bool RewardsService::HasRewardBeenCollectedBefore(const IReward& reward) const {
  return collectedRewardIdsCache.contains(reward.Id());
}

}  // namespace Vantorel
