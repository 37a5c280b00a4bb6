#pragma once

#include <memory>
#include <string>

#include "economy/rewards/IReward.hpp"
#include "economy/rewards/RewardsConstants.hpp"
#include "economy/shop/IBuyStrategy.hpp"

namespace Vantorel {

// Grants a single-collect reward once per id ever: refused with RepeatedRewardFailureReason when
// the rewards service (from GameServices) has seen the id granted.
class SingleCollectRewardStrategy : public BrannicGames::Shop::BuyStrategy<IReward> {
 public:
  static constexpr const char* RepeatedRewardFailureReason = "Repeated single collect reward";

  using BuyStrategy<IReward>::Buy;
  using BuyStrategy<IReward>::IsAvailableForBuying;
  Engine::Task<BrannicGames::Shop::BuyResult> Buy(std::shared_ptr<IReward> reward) override;
  BrannicGames::Shop::PurchaseAvailability IsAvailableForBuying(const std::shared_ptr<IReward>& reward) override;
  std::string StrategyID() const override { return RewardsConstants::Strategies::SingleCollectId; }
};

// Grants an unlimited-collect reward every time.
class UnlimitedCollectRewardStrategy : public BrannicGames::Shop::BuyStrategy<IReward> {
 public:
  using BuyStrategy<IReward>::Buy;
  using BuyStrategy<IReward>::IsAvailableForBuying;
  Engine::Task<BrannicGames::Shop::BuyResult> Buy(std::shared_ptr<IReward> reward) override;
  BrannicGames::Shop::PurchaseAvailability IsAvailableForBuying(const std::shared_ptr<IReward>&) override {
    return BrannicGames::Shop::PurchaseAvailability::Available;
  }
  std::string StrategyID() const override { return RewardsConstants::Strategies::UnlimitedCollectId; }
};

}  // namespace Vantorel
