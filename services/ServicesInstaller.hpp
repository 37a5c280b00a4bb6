#pragma once

#include <functional>
#include <memory>

#include "app_core/service_locator/InstallerDeclaration.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "services/analytics/AnalyticsTypes.hpp"
#include "services/notifications/NotificationTypes.hpp"
#include "services/privacy/PrivacyPolicyGDPR.hpp"
#include "services/privacy/PrivacyTypes.hpp"
#include "services/remote_config/RemoteConfigTypes.hpp"

namespace BrannicGames {
class ILogger;
class IPersistentData;
namespace Analytics {
class IAnalytics;
class IAppAnalytics;
}  // namespace Analytics
namespace Database {
class IDatabaseProvider;
}
namespace Firebase {
class IRemoteConfig;
}
}  // namespace BrannicGames

namespace Vantorel {

class GameAnalytics;

// The outside services' part of start-up: the remote configuration, the analytics back-ends with
// revenue analytics, the consent service and the game's analytics facade.
class ServicesInstaller {
 public:
  ServicesInstaller() = delete;

  static const ServiceLocator::InstallerDeclaration& Declaration();

  // Inline, as game/LayerTypes.hpp is: a program that only registers the content types links
  // none of the services the installer creates.
  static void RegisterTypes(Engine::TypeRegistry& registry) {
    BrannicGames::Analytics::RegisterAnalyticsTypes(registry);
    Mvp::LocalNotification::RegisterNotificationTypes(registry);
    BrannicGames::Firebase::RegisterRemoteConfigTypes(registry);
    BrannicGames::PrivacyPolicy::RegisterPrivacyTypes(registry);
  }

  // Registered once its first answer (fresh or default values) is in, within its time-out.
  static Engine::Task<std::shared_ptr<BrannicGames::Firebase::IRemoteConfig>> InstallRemoteConfig(
      std::shared_ptr<BrannicGames::ILogger> logger);
  // The Firebase and attribution back-ends under the app analytics, its facade registered; the
  // back-ends start when the caller calls Init on the result, once the stored consent is applied.
  static std::shared_ptr<BrannicGames::Analytics::IAppAnalytics> InstallAnalytics(std::shared_ptr<BrannicGames::ILogger> logger);
  static void InstallUserRevenueAnalytics(std::shared_ptr<BrannicGames::Analytics::IAppAnalytics> appAnalytics,
                                          std::shared_ptr<BrannicGames::IPersistentData> persistentData,
                                          std::shared_ptr<BrannicGames::ILogger> logger,
                                          std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig);
  // The consent service is made before the analytics back-ends start (its stored answer must
  // reach them first) and registered later, at its own step. The localisation and the screen
  // flow sit above this layer: start-up passes in the text look-up and the popup's opening.
  static std::shared_ptr<BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR> CreatePrivacy(
      std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
      BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR::LocalizedTextLookup lookUp,
      std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics, std::shared_ptr<BrannicGames::ILogger> logger,
      std::function<void()> openPopup);
  static void InstallPrivacy(std::shared_ptr<BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR> privacy);
  static std::shared_ptr<GameAnalytics> InstallGameAnalytics(std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics,
                                                             std::shared_ptr<BrannicGames::IPersistentData> persistentData);
};

}  // namespace Vantorel
