/*
 * Builds the reward services one after another, waiting through the bed for each asynchronous
 * creation, and registers them under their interfaces. The order in Start() matters: the
 * persistent data comes first, then the credits that the shop wraps, then the rewards service.
 * Restart() lets go of the old objects and runs Start() again.
 */
#include "tests/stages/rewards/RewardsWorld.hpp"

#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "economy/credits/Credits.hpp"
#include "economy/credits/persistence/ICreditsConfigProvider.hpp"
#include "economy/rewards/RewardStrategies.hpp"
#include "economy/rewards/RewardsService.hpp"
#include "economy/shop/IBuyablesProvider.hpp"

namespace Vantorel::Testing::Stages {
namespace {

using ServiceLocator::GameServices;

class NoStartingCredits : public BrannicGames::Persistence::ICreditsConfigProvider {
 public:
  std::shared_ptr<const BrannicGames::Persistence::CreditConfig> GetCreditsConfig() override { return config; }

 private:
  std::shared_ptr<BrannicGames::Persistence::CreditConfig> config =
      std::make_shared<BrannicGames::Persistence::CreditConfig>();
};

class EmptyCatalogue : public BrannicGames::Shop::IBuyablesProvider {
 public:
  Engine::Task<std::vector<std::shared_ptr<BrannicGames::Shop::IBuyable>>> GetBuyables() override {
    return Engine::Tasks::FromResult(std::vector<std::shared_ptr<BrannicGames::Shop::IBuyable>>{});
  }
};

}  // namespace

RewardsWorld::RewardsWorld() {
  GameServices::RegisterService<BrannicGames::ILogger>(logger);
  Start();
}

void RewardsWorld::Start() {
  persistentData = bed.Await(BrannicGames::PersistentData::Create(bed.Provider()));
  GameServices::RegisterService<BrannicGames::IPersistentData>(persistentData);
  // IDatabaseProvider is looked up here but not registered by this class, so it has to be in
  // GameServices before Start() runs.
  auto credits = bed.Await(BrannicGames::Credits::Create(std::make_shared<NoStartingCredits>(),
                                                         GameServices::GetService<BrannicGames::Database::IDatabaseProvider>(),
                                                         bed.analytics));
  shop = bed.Await(BrannicGames::Shop::Shop::Create(
      credits, logger, std::make_shared<EmptyCatalogue>(),
      {std::make_shared<Vantorel::SingleCollectRewardStrategy>(),
       std::make_shared<Vantorel::UnlimitedCollectRewardStrategy>()}));
  GameServices::RegisterService<BrannicGames::Shop::IShop>(shop);
  // The same object as IShop: whoever asks for ICredits goes through the shop, not straight to the
  // credits made above.
  GameServices::RegisterService<BrannicGames::ICredits>(shop);
  rewards = bed.Await(Vantorel::RewardsService::Create());
  GameServices::RegisterService<Vantorel::IRewardsService>(rewards);
}

void RewardsWorld::Restart() {
  bed.Drain();
  // The references go in the reverse of the order Start() made them, before the bed restarts. The
  // logger is not reset, so lines recorded before a restart stay readable.
  rewards.reset();
  shop.reset();
  persistentData.reset();
  bed.Restart();
  Start();
}

}  // namespace Vantorel::Testing::Stages
