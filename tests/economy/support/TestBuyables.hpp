/*
 * Gives shop tests buyables, a catalogue and a selling strategy built from plain values. A buyable
 * names its strategy by id, so a TestReward meant for RewardStrategy must carry the id that
 * strategy was given, "reward" by default. Buying one adds its credits through the shop and
 * returns a result holding the reward. Public counters and a pointer on the strategy let a test
 * see how it was used.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/credits/ICredits.hpp"
#include "economy/shop/IBuyStrategy.hpp"
#include "economy/shop/IBuyablesProvider.hpp"
#include "economy/shop/IShop.hpp"

namespace Vantorel::Testing::Economy {

using BrannicGames::CreditAmount;
using BrannicGames::Shop::BuyableType;

// A buyable of a kind of its own, sold by the strategy it names.
class TestReward : public BrannicGames::Shop::IBuyable {
 public:
  TestReward(std::string id, std::vector<CreditAmount> credits, std::string strategyId)
      : id_(std::move(id)), credits_(std::move(credits)), strategyId_(std::move(strategyId)) {}
  const std::string& Id() const override { return id_; }
  const std::vector<CreditAmount>& CreditsToAdd() const override { return credits_; }
  const std::string& StrategyID() const override { return strategyId_; }
  BuyableType Type() const override { return BuyableType::Consumable; }

 private:
  std::string id_;
  std::vector<CreditAmount> credits_;
  std::string strategyId_;
};

// A credit exchange made in code, sold by the "credit" strategy.
class TestCreditBuyable : public BrannicGames::Shop::ICreditBuyable {
 public:
  TestCreditBuyable(std::string id, std::vector<CreditAmount> price, std::vector<CreditAmount> credits, BuyableType type)
      : id_(std::move(id)), price_(std::move(price)), credits_(std::move(credits)), type_(type) {}
  const std::string& Id() const override { return id_; }
  const std::vector<CreditAmount>& CreditsToAdd() const override { return credits_; }
  const std::string& StrategyID() const override { return strategyId_; }
  BuyableType Type() const override { return type_; }
  const std::vector<CreditAmount>& Price() const override { return price_; }

 private:
  std::string id_;
  std::vector<CreditAmount> price_;
  std::vector<CreditAmount> credits_;
  BuyableType type_;
  // Not a constructor argument, so every instance names the same strategy.
  std::string strategyId_ = "credit";
};

// Sells TestRewards by granting their credits through the shop's credits.
class RewardStrategy : public BrannicGames::Shop::BuyStrategy<TestReward> {
 public:
  explicit RewardStrategy(std::string id = "reward") : id_(std::move(id)) {}

  using BuyStrategy<TestReward>::IsAvailableForBuying;
  // Counts every buy asked of it, of any kind.
  Engine::Task<BrannicGames::Shop::BuyResult> Buy(std::shared_ptr<BrannicGames::Shop::IBuyable> buyable) override {
    // Counted before the base class takes over, so asked goes up even for a buyable that never
    // reaches the typed overload below, where buys is counted.
    ++asked;
    return BuyStrategy<TestReward>::Buy(std::move(buyable));
  }
  Engine::Task<BrannicGames::Shop::BuyResult> Buy(std::shared_ptr<TestReward> reward) override {
    ++buys;
    // The reference cast throws std::bad_cast if the shop is not also an ICredits. For a reward
    // with id "gems" the second argument is "reward_gems".
    dynamic_cast<BrannicGames::ICredits&>(*shop).AddCredits(reward->CreditsToAdd(), "reward_" + reward->Id());
    // The reward is moved from here, so its credits and id must be read before this line.
    return Engine::Tasks::FromResult(BrannicGames::Shop::BuyResult(std::move(reward)));
  }
  // Ignores its argument, so a reward already bought still counts as available.
  BrannicGames::Shop::PurchaseAvailability IsAvailableForBuying(const std::shared_ptr<TestReward>&) override {
    return BrannicGames::Shop::PurchaseAvailability::Available;
  }
  std::string StrategyID() const override { return id_; }
  void Initialize(BrannicGames::Shop::IShop& shop) override {
    BuyStrategy<TestReward>::Initialize(shop);
    initializedWith = &shop;
  }

  int asked = 0;
  int buys = 0;
  // Not owned: null until Initialize() runs, then valid only while that shop lives.
  BrannicGames::Shop::IShop* initializedWith = nullptr;

 private:
  std::string id_;
};

// A catalogue given in code.
class FixedBuyables : public BrannicGames::Shop::IBuyablesProvider {
 public:
  explicit FixedBuyables(std::vector<std::shared_ptr<BrannicGames::Shop::IBuyable>> buyables)
      : buyables_(std::move(buyables)) {}
  Engine::Task<std::vector<std::shared_ptr<BrannicGames::Shop::IBuyable>>> GetBuyables() override {
    // buyables_ is not moved from, so repeated calls give the same catalogue with the same shared
    // objects.
    return Engine::Tasks::FromResult(buyables_);
  }

 private:
  std::vector<std::shared_ptr<BrannicGames::Shop::IBuyable>> buyables_;
};

}  // namespace Vantorel::Testing::Economy
