#pragma once

#include <memory>

#include "app_core/service_locator/InstallerDeclaration.hpp"
#include "economy/EconomyTypes.hpp"
#include "economy/gacha/GachaTypes.hpp"
#include "economy/player_level/PlayerLevelTypes.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace BrannicGames {
class ICredits;
class ILogger;
namespace Analytics {
class IAnalytics;
}
namespace Database {
class IDatabaseProvider;
}
namespace Firebase {
class IRemoteConfig;
}
}  // namespace BrannicGames

namespace Vantorel {

// The economy's part of start-up: the shop with the credits, energy, the gacha, rewards and the
// player level.
class EconomyInstaller {
 public:
  EconomyInstaller() = delete;

  static const ServiceLocator::InstallerDeclaration& Declaration();

  // Inline, as game/LayerTypes.hpp is: a program that only registers the content types links
  // none of the services the installer creates.
  static void RegisterTypes(Engine::TypeRegistry& registry) {
    RegisterEconomyTypes(registry);
    BrannicGames::Gacha::RegisterGachaTypes(registry);
    Mvp::PlayerLevel::RegisterPlayerLevelTypes(registry);
  }

  // The shop, with the rewards' single- and unlimited-collect buy strategies, registered as the
  // shop and as the credits; the result is that same object as the credits.
  static Engine::Task<std::shared_ptr<BrannicGames::ICredits>> InstallShopAndCredits(
      std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
      std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics, std::shared_ptr<BrannicGames::ILogger> logger);
  static Engine::Task<void> InstallEnergy(std::shared_ptr<BrannicGames::ILogger> logger);
  // Over the pity-counter configuration of the content.
  static Engine::Task<void> InstallGacha(std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
                                         std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig,
                                         std::shared_ptr<BrannicGames::ILogger> logger);
  static Engine::Task<void> InstallRewards();
  static Engine::Task<void> InstallPlayerLevel(std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig);
};

}  // namespace Vantorel
