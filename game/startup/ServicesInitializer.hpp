#pragma once

#include <memory>
#include <string>

#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"

namespace BrannicGames {
class ILogger;
class IPersistentData;
class ICredits;
namespace Database {
class IDatabaseProvider;
}
namespace Firebase {
class IRemoteConfig;
}
namespace Localization {
class ILocalization;
}
namespace Analytics {
class IAnalytics;
class IAppAnalytics;
}  // namespace Analytics
}  // namespace BrannicGames

namespace Engine {
class LocalizationSettings;
}
namespace BrannicGames::AssetBundleSimplified {
class BundleResourcesProvider;
}
namespace BrannicGames::PrivacyPolicy::Providers {
class PrivacyPolicyGDPR;
}

namespace Vantorel {
class GameAnalytics;
}

namespace ServicesInitializer {

// The component on the first scene's object that creates every service of the game, one after
// the other, registers each in GameServices, reports progress for the start-up view and marks
// the locator initialised at the end. Nothing runs in parallel and nothing is retried: a step
// that throws ends the sequence there, with the error in the engine log and handed to the
// start-up failure event, and the locator stays uninitialised.
class ServicesInitializer : public Engine::Behaviour {
 public:
  static constexpr const char* LogTag = "ServicesInitializer";
  static constexpr const char* FirebaseFailureMessage = "Could not start Firebase, closing App";
  static constexpr const char* DatabaseName = "Data";
  static constexpr const char* DatabaseFileName = "Data.db";
  static constexpr const char* SoundLibraryAddress = "sounds/library/SoundLibrary";
  static constexpr const char* LocalizationSettingsAddress = "Localization/Settings";

  // The object template with the local-notification component; only the dormant
  // InitLocalNotifications step uses it.
  std::string localNotificationTemplate;

  // Whether a sequence has started in this run. The locator's initialisation alone is not
  // enough: a second start-up component created while the first sequence still runs would
  // start a second one and register every service twice.
  static bool HasStarted();
  // A new run in tests: the next component starts a sequence again.
  static void ResetForTests();

  // The sequence itself, awaited by the component's creation routine and by tests.
  Engine::Task<void> Run();

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;

 private:
  Engine::Task<std::shared_ptr<BrannicGames::ILogger>> InitLogger();
  Engine::Task<bool> InitServices(std::shared_ptr<BrannicGames::ILogger> logger);
  Engine::Task<void> InitGameServices(std::shared_ptr<BrannicGames::ILogger> logger);
  Engine::Task<std::shared_ptr<BrannicGames::Firebase::IRemoteConfig>> InitRemoteConfig(
      std::shared_ptr<BrannicGames::ILogger> logger);
  Engine::Task<std::shared_ptr<BrannicGames::Database::IDatabaseProvider>> InitDatabaseService();
  Engine::Task<std::shared_ptr<BrannicGames::Localization::ILocalization>> InitLocalizationService(
      std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
      std::shared_ptr<BrannicGames::ILogger> logger);
  Engine::Task<std::shared_ptr<BrannicGames::IPersistentData>> InitPersistentData(
      std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider);
  void InitEventManager();
  Engine::Task<void> InitFirebaseServices(std::shared_ptr<BrannicGames::ILogger> logger);
  Engine::Task<std::shared_ptr<BrannicGames::Analytics::IAnalytics>> InitAnalytics(
      std::shared_ptr<BrannicGames::ILogger> logger, std::shared_ptr<BrannicGames::IPersistentData> persistentData,
      std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig);
  // The consent service over the stored answer, applied to every analytics back-end before the
  // back-ends start and send what they hold: an earlier refusal must stop tracking from the
  // first event. It is registered at its own step (InitGDPRService).
  Engine::Task<void> ApplyStoredConsent(std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics,
                                        std::shared_ptr<BrannicGames::ILogger> logger);
  void InitUserRevenueAnalytics(const std::shared_ptr<BrannicGames::Analytics::IAppAnalytics>& appAnalytics,
                                const std::shared_ptr<BrannicGames::IPersistentData>& persistentData,
                                const std::shared_ptr<BrannicGames::ILogger>& logger,
                                const std::shared_ptr<BrannicGames::Firebase::IRemoteConfig>& remoteConfig);
  Engine::Task<void> InitAudioService(std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
                                      std::shared_ptr<BrannicGames::ILogger> logger);
  void InitGDPRService();
  Engine::Task<void> InitRealWorldClocks(std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider);
  void InitScreenManagementServices();
  void InitProgressionPersistenceService(const std::shared_ptr<BrannicGames::Database::IDatabaseProvider>& databaseProvider);
  std::shared_ptr<Vantorel::GameAnalytics> InitGameAnalytics(
      const std::shared_ptr<BrannicGames::Analytics::IAnalytics>& analytics,
      const std::shared_ptr<BrannicGames::IPersistentData>& persistentData);
  Engine::Task<void> InitShopAndCredits(std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
                                        std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics,
                                        std::shared_ptr<BrannicGames::ILogger> logger);
  Engine::Task<void> InitEnergy(std::shared_ptr<BrannicGames::ILogger> logger);
  Engine::Task<void> InitGacha(std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
                               std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig,
                               std::shared_ptr<BrannicGames::ILogger> logger);
  Engine::Task<void> InitRewards();
  Engine::Task<void> InitPlayerLevel(std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig);
  static void ConfigureEventToSetCurrentWalletUserProperty(BrannicGames::ICredits& credits);
  Engine::Task<void> InitLocalNotifications();

  // The localisation package's settings, made from the content when the engine has none yet;
  // they must outlive the localisation service.
  std::shared_ptr<Engine::LocalizationSettings> localizationSettings_;
  // The bundles the screen flow loads its scenes from, for the whole run.
  std::shared_ptr<BrannicGames::AssetBundleSimplified::BundleResourcesProvider> bundles_;
  std::shared_ptr<BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR> privacy_;
};

}  // namespace ServicesInitializer
