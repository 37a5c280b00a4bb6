#include "economy/rewards/RewardStrategies.hpp"

#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "economy/credits/ICredits.hpp"
#include "economy/rewards/ClaimedSingleCollectRewardsDao.hpp"
#include "economy/rewards/IRewardsService.hpp"

namespace Vantorel {
namespace {

using BrannicGames::Shop::BuyResult;
using BrannicGames::Shop::PurchaseAvailability;
using ServiceLocator::GameServices;

// Adds the reward's credits to the registered credits and reports the buy as done.
Engine::Task<BuyResult> GrantCredits(std::shared_ptr<IReward> reward) {
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  if (!credits) throw std::logic_error("a reward was given before the credits were registered");
  credits->AddCredits(reward->CreditsToAdd(), reward->Placement());
  std::shared_ptr<BrannicGames::Shop::IBuyable> bought = std::move(reward);
  return Engine::Tasks::FromResult(BuyResult(std::move(bought)));
}

}  // namespace

Engine::Task<BuyResult> SingleCollectRewardStrategy::Buy(std::shared_ptr<IReward> reward) {
  if (IsAvailableForBuying(reward) != PurchaseAvailability::Available) {
    std::shared_ptr<BrannicGames::Shop::IBuyable> refused = std::move(reward);
    return Engine::Tasks::FromResult(BuyResult(std::move(refused), RepeatedRewardFailureReason));
  }
  // The claim is written with the credits, in the shop's save action: a chest whose credits
  // are in the file is claimed in the file too, and one whose claim failed gave nothing.
  const std::string id = reward->Id();
  Engine::Task<BuyResult> granted = GrantCredits(std::move(reward));
  ClaimedSingleCollectRewardsDao::AddReward(id);
  return granted;
}

PurchaseAvailability SingleCollectRewardStrategy::IsAvailableForBuying(const std::shared_ptr<IReward>& reward) {
  auto rewards = GameServices::GetService<IRewardsService>();
  if (rewards && rewards->HasRewardBeenCollectedBefore(*reward)) return PurchaseAvailability::Unavailable;
  return PurchaseAvailability::Available;
}

Engine::Task<BuyResult> UnlimitedCollectRewardStrategy::Buy(std::shared_ptr<IReward> reward) {
  return GrantCredits(std::move(reward));
}

}  // namespace Vantorel
