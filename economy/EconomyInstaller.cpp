/*
 * Builds the economy's services and registers each one through a single shared declaration. Every
 * install step is a coroutine that awaits its service's Create and registers the result only
 * afterwards, so an exception during creation leaves that service's interface unregistered. The
 * steps don't call one another; their order is up to the caller, who also passes in the
 * dependencies.
 */
#include "economy/EconomyInstaller.hpp"

#include <utility>
#include <vector>

#include "app_core/connectivity/InternetConnection.hpp"
#include "app_core/constants/GameConstants.hpp"
#include "app_core/logger/ILogger.hpp"
#include "economy/credits/ICredits.hpp"
#include "economy/energy/EnergyService.hpp"
#include "economy/gacha/pity/GachaService.hpp"
#include "economy/gacha/pity/PityCountersConfig.hpp"
#include "economy/player_level/PlayerLevelService.hpp"
#include "economy/rewards/RewardStrategies.hpp"
#include "economy/rewards/RewardsService.hpp"
#include "economy/shop/Shop.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "services/analytics/IAnalytics.hpp"
#include "services/remote_config/IRemoteConfig.hpp"

namespace Vantorel {

const ServiceLocator::InstallerDeclaration& EconomyInstaller::Declaration() {
  using ServiceLocator::InstallerDeclaration;
  // Built on the first call and shared by all later ones, so every install step registers through
  // the same object. The first type list matches the interfaces registered below; the second
  // matches the services the install steps take as arguments. A step that registers a new
  // interface needs it added to the first list.
  static const InstallerDeclaration declaration(
      "economy",
      InstallerDeclaration::Types<BrannicGames::Shop::IShop, BrannicGames::ICredits, Energy::IEnergyService,
                                  BrannicGames::Gacha::IGachaService, IRewardsService,
                                  Mvp::PlayerLevel::IPlayerLevelService>(),
      InstallerDeclaration::Types<BrannicGames::ILogger, BrannicGames::Database::IDatabaseProvider,
                                  BrannicGames::Analytics::IAnalytics, BrannicGames::Firebase::IRemoteConfig>());
  return declaration;
}

// The pointers are taken by value so that the coroutine's frame keeps these services alive while
// it is suspended.
Engine::Task<std::shared_ptr<BrannicGames::ICredits>> EconomyInstaller::InstallShopAndCredits(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
    std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics, std::shared_ptr<BrannicGames::ILogger> logger) {
  auto connection = std::make_shared<BrannicGames::Internet::InternetConnection>(logger);
  // These are handed over at creation and moved, so the vector must not be used after the call.
  std::vector<std::shared_ptr<BrannicGames::Shop::IBuyStrategy>> strategies{
      std::make_shared<SingleCollectRewardStrategy>(), std::make_shared<UnlimitedCollectRewardStrategy>()};
  std::shared_ptr<BrannicGames::Shop::Shop> shop =
      co_await BrannicGames::Shop::Shop::Create(databaseProvider, analytics, logger, nullptr, std::move(strategies));
  // Both interfaces get the same object, so a purchase made through the shop and a balance read
  // through the credits work on one state.
  Declaration().Register<BrannicGames::Shop::IShop>(shop);
  Declaration().Register<BrannicGames::ICredits>(shop);
  co_return shop;
}

Engine::Task<void> EconomyInstaller::InstallEnergy(std::shared_ptr<BrannicGames::ILogger> logger) {
  std::shared_ptr<Energy::IEnergyService> energy = co_await Energy::EnergyService::Create(logger);
  Declaration().Register<Energy::IEnergyService>(energy);
}

Engine::Task<void> EconomyInstaller::InstallGacha(std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
                                                  std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig,
                                                  std::shared_ptr<BrannicGames::ILogger> logger) {
  // The configuration has to be loaded before the service can be created from it, hence two awaits
  // in sequence.
  auto config = co_await Engine::ContentDatabase::Current()->LoadAssetAsync<BrannicGames::Gacha::PitySystem::PityCountersConfig>(
      ::Constants::GameConstants::Gacha::PityCountersConfigKey);
  std::shared_ptr<BrannicGames::Gacha::IGachaService> gacha =
      co_await BrannicGames::Gacha::GachaService::Create(config, databaseProvider, remoteConfig, logger);
  Declaration().Register<BrannicGames::Gacha::IGachaService>(gacha);
}

Engine::Task<void> EconomyInstaller::InstallRewards() {
  auto rewards = co_await RewardsService::Create();
  // The interface is named explicitly, so the service is registered under it and not under its
  // concrete class.
  Declaration().Register<IRewardsService>(rewards);
}

Engine::Task<void> EconomyInstaller::InstallPlayerLevel(std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig) {
  auto playerLevel = co_await Mvp::PlayerLevel::PlayerLevelService::Create(remoteConfig);
  Declaration().Register<Mvp::PlayerLevel::IPlayerLevelService>(playerLevel);
}

}  // namespace Vantorel
