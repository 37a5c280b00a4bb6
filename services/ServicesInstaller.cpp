/*
 * Builds the outside services and registers them through one shared declaration, each step taking
 * what it needs as parameters. The remote configuration and the app analytics come first, because
 * the revenue module is built from both. The consent service is split in two: CreatePrivacy only
 * builds it, and InstallPrivacy registers it later. Results are returned so that start-up can hand
 * them to the next step.
 */
#include "services/ServicesInstaller.hpp"

#include <utility>

#include "app_core/logger/ILogger.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "persistence/database/IPersistentData.hpp"
#include "services/analytics/AppAnalytics.hpp"
#include "services/analytics/FirebaseAnalytics.hpp"
#include "services/analytics/GameAnalytics.hpp"
#include "services/analytics/SingularAnalytics.hpp"
#include "services/currency/CurrencyRateProvider.hpp"
#include "services/privacy/IPrivacyPolicyGDPR.hpp"
#include "services/privacy/IPrivacyProvider.hpp"
#include "services/remote_config/RemoteConfig.hpp"
#include "services/revenue/UserRevenueAnalyticsModule.hpp"
#include "services/revenue/UserRevenueEventsConfig.hpp"

namespace Vantorel {
namespace {

constexpr int kCurrencyRateCacheHours = 24;
constexpr const char* kUserRevenueRangesKey = "user_revenue_ranges";

}  // namespace

const ServiceLocator::InstallerDeclaration& ServicesInstaller::Declaration() {
  using ServiceLocator::InstallerDeclaration;
  // The first list names the types the methods below register, and the second those they receive
  // as parameters. Keep the first in step with the Register calls: the consent service, for
  // instance, takes two entries because it is registered under two interfaces.
  static const InstallerDeclaration declaration(
      "services",
      InstallerDeclaration::Types<BrannicGames::Firebase::IRemoteConfig, BrannicGames::Firebase::FirebaseAnalytics,
                                  BrannicGames::Analytics::IAnalytics,
                                  BrannicGames::UserRevenueAnalytics::UserRevenueAnalyticsModule,
                                  BrannicGames::PrivacyPolicy::Providers::IPrivacyPolicyGDPR,
                                  BrannicGames::PrivacyPolicy::IPrivacyProvider, GameAnalytics>(),
      InstallerDeclaration::Types<BrannicGames::ILogger, BrannicGames::Database::IDatabaseProvider,
                                  BrannicGames::IPersistentData>());
  return declaration;
}

// A coroutine, so the logger is taken by value: the copy lives in the coroutine's frame across
// both waits, where a reference could outlive the caller's object. The caller must await the task
// before using the configuration.
Engine::Task<std::shared_ptr<BrannicGames::Firebase::IRemoteConfig>> ServicesInstaller::InstallRemoteConfig(
    std::shared_ptr<BrannicGames::ILogger> logger) {
  auto remoteConfig = std::make_shared<BrannicGames::Firebase::RemoteConfig>(logger);
  co_await remoteConfig->Initialize();
  // Bounded by the configuration's own time-out; its answer (fresh or default values) is not
  // looked at here.
  co_await remoteConfig->Initialized();
  Declaration().Register<BrannicGames::Firebase::IRemoteConfig>(remoteConfig);
  co_return remoteConfig;
}

std::shared_ptr<BrannicGames::Analytics::IAppAnalytics> ServicesInstaller::InstallAnalytics(
    std::shared_ptr<BrannicGames::ILogger> logger) {
  // One Firebase object serves three uses: it is registered under its own class, added to the app
  // analytics and handed to the Singular back-end, so it has to be made first.
  auto firebase = std::make_shared<BrannicGames::Firebase::FirebaseAnalytics>(logger);
  Declaration().Register<BrannicGames::Firebase::FirebaseAnalytics>(firebase);
  auto appAnalytics = std::make_shared<BrannicGames::Analytics::AppAnalytics>(logger);
  appAnalytics->AddAnalyticsSystem({firebase});
  auto singular = std::make_shared<BrannicGames::Analytics::SingularAnalytics>(logger, firebase);
  appAnalytics->AddAnalyticsSystem({singular});
  // Only the facade is registered here. The app analytics itself leaves through the return value,
  // so the caller has to hold on to it for Init and for InstallUserRevenueAnalytics.
  Declaration().Register<BrannicGames::Analytics::IAnalytics>(appAnalytics->Analytics());
  return appAnalytics;
}

// Both appAnalytics and remoteConfig are dereferenced here without a check, so neither may be
// null.
void ServicesInstaller::InstallUserRevenueAnalytics(std::shared_ptr<BrannicGames::Analytics::IAppAnalytics> appAnalytics,
                                                    std::shared_ptr<BrannicGames::IPersistentData> persistentData,
                                                    std::shared_ptr<BrannicGames::ILogger> logger,
                                                    std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig) {
  // The rate table starts empty.
  auto rates = std::make_shared<BrannicGames::Currency::CurrencyRateProvider>(
      BrannicGames::Currency::CurrencyRateProvider::Dictionary{}, persistentData, logger, kCurrencyRateCacheHours);
  // The ranges are read once, at this call, so run it after InstallRemoteConfig has finished. If
  // the key yields no value, a default-constructed configuration is used and the module is still
  // installed.
  auto eventsConfig = std::make_shared<BrannicGames::UserRevenueAnalytics::UserRevenueEventsConfig>(
      remoteConfig->GetValue<BrannicGames::UserRevenueAnalytics::UserRevenueEventsConfig>(kUserRevenueRangesKey)
          .value_or(BrannicGames::UserRevenueAnalytics::UserRevenueEventsConfig{}));
  auto module = std::make_shared<BrannicGames::UserRevenueAnalytics::UserRevenueAnalyticsModule>(
      eventsConfig, rates, persistentData, appAnalytics->Analytics(), logger, nullptr);
  Declaration().Register<BrannicGames::UserRevenueAnalytics::UserRevenueAnalyticsModule>(module);
}

// Nothing is registered here, so a look-up by type doesn't find this object until InstallPrivacy
// runs. The analytics argument is an IAnalytics, such as the facade from InstallAnalytics, which
// puts this step after that one.
std::shared_ptr<BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR> ServicesInstaller::CreatePrivacy(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
    BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR::LocalizedTextLookup lookUp,
    std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics, std::shared_ptr<BrannicGames::ILogger> logger,
    std::function<void()> openPopup) {
  return std::make_shared<BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR>(
      databaseProvider, std::move(lookUp), std::move(analytics), std::move(logger), std::move(openPopup));
}

// Pass the object CreatePrivacy returned. Both interfaces then lead to the same instance, so a
// consent answer given through one is held by the object behind the other; a second instance would
// separate them.
void ServicesInstaller::InstallPrivacy(std::shared_ptr<BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR> privacy) {
  Declaration().Register<BrannicGames::PrivacyPolicy::Providers::IPrivacyPolicyGDPR>(privacy);
  Declaration().Register<BrannicGames::PrivacyPolicy::IPrivacyProvider>(privacy);
}

// Registered under its concrete class, so users look up GameAnalytics itself. The returned pointer
// is that same object, and the caller can go on with it without a look-up.
std::shared_ptr<GameAnalytics> ServicesInstaller::InstallGameAnalytics(
    std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics,
    std::shared_ptr<BrannicGames::IPersistentData> persistentData) {
  auto gameAnalytics = std::make_shared<GameAnalytics>(analytics, persistentData);
  Declaration().Register<GameAnalytics>(gameAnalytics);
  return gameAnalytics;
}

}  // namespace Vantorel
