#include "game/startup/ServicesInitializer.hpp"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app_core/AppCoreInstaller.hpp"
#include "app_core/app_updater/AppUpdateRequester.hpp"
#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle_view/BattleViewInstaller.hpp"
#include "economy/EconomyInstaller.hpp"
#include "economy/credits/ICredits.hpp"
#include "game/startup/GameRelatedMetaServicesInitializer.hpp"
#include "game/startup/GameplayServicesInitializer.hpp"
#include "meta_view/MetaViewInstaller.hpp"
#include "meta_view/back_key/CoreBackKey.hpp"
#include "meta_view/startup/GameInitializationView.hpp"
#include "persistence/PersistenceInstaller.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "persistence/database/IPersistentData.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/localization/LocalizationConfig.hpp"
#include "platform/localization/LocalizationSettings.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "platform/sdk/firebase/FirebaseAppSdk.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "presentation/PresentationInstaller.hpp"
#include "presentation/screen_flow/BundleResourcesProvider.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "presentation/views/localization/ILocalization.hpp"
#include "services/ServicesInstaller.hpp"
#include "services/analytics/FirebaseInitializer.hpp"
#include "services/analytics/GameAnalytics.hpp"
#include "services/analytics/IAppAnalytics.hpp"
#include "services/notifications/LocalNotification.hpp"
#include "services/privacy/PrivacyPolicyGDPR.hpp"
#include "services/remote_config/IRemoteConfig.hpp"
#include "stages/StagesInstaller.hpp"

namespace ServicesInitializer {
namespace {

using ServiceLocator::GameServices;

bool& StartedFlag() {
  static bool started = false;
  return started;
}

constexpr const char* kDefaultTable = "General";
constexpr const char* kStartLanguage = "en";
constexpr const char* kSoftCurrency = "SoftCurrency";
constexpr const char* kConsentPopup = "PrivacyPolicyGDPR";

// The start-up object is kept across loads, so the routine runs to its end or to the failure
// that stops it. A failure is shown on the start-up view (with a way to quit) instead of a
// progress bar that never moves again, and still reaches the engine log as the routine's error.
Engine::Task<void> RunSequence(ServicesInitializer* self) {
  std::exception_ptr failure;
  try {
    co_await self->Run();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  Vantorel::View::GameInitialization::GameInitializationView::ReportStartupFailure(Engine::Log::DescribeException(failure));
  std::rethrow_exception(failure);
}

}  // namespace

bool ServicesInitializer::HasStarted() { return StartedFlag(); }

void ServicesInitializer::ResetForTests() { StartedFlag() = false; }

void ServicesInitializer::Deserialize(const Engine::FieldReader& fields) {
  Behaviour::Deserialize(fields);
  fields.Read("localNotificationTemplate", localNotificationTemplate);
}

void ServicesInitializer::Awake() {
  if (GameServices::IsInitialized() || HasStarted()) return;
  StartedFlag() = true;
  Engine::SceneManager::Current()->DontDestroyOnLoad(&gameObject());
  StartRoutine([this](Engine::CancellationToken) { return RunSequence(this); });
}

Engine::Task<void> ServicesInitializer::Run(Engine::OwnedByThis) {
  StartedFlag() = true;
  // Each step resumes on this component: once its object is gone the sequence ends there, as
  // after a failed step (the locator stays uninitialised).
  auto logger = co_await InitLogger();
  // Before any other service exists: an update takes the player to the store.
  auto updater = BrannicGames::AppUpdater::AppUpdateRequester::GetForCurrentPlatform(logger);
  co_await updater->CheckForAppUpdateAndUpdateIfCould();
  const bool servicesStarted = co_await InitServices(logger);
  if (!servicesStarted) co_return;
  co_await InitGameServices(logger);
  GameServices::SetInitialized();
}

Engine::Task<std::shared_ptr<BrannicGames::ILogger>> ServicesInitializer::InitLogger() {
  co_return co_await Vantorel::AppCoreInstaller::InstallLogger();
}

Engine::Task<bool> ServicesInitializer::InitServices(std::shared_ptr<BrannicGames::ILogger> logger, Engine::OwnedByThis) {
  auto remoteConfig = co_await InitRemoteConfig(logger);
  auto databaseProvider = co_await InitDatabaseService();
  auto localization = co_await InitLocalizationService(databaseProvider, logger);
  auto persistentData = co_await InitPersistentData(databaseProvider);
  GameServices::UpdateProgress(0.3f);

  InitEventManager();
  co_await InitFirebaseServices(logger);
  auto analytics = co_await InitAnalytics(logger, persistentData, remoteConfig);
  GameServices::UpdateProgress(0.6f);

  co_await InitAudioService(databaseProvider, logger);
  InitGDPRService();
  co_await InitRealWorldClocks(databaseProvider);
  InitScreenManagementServices();
  InitProgressionPersistenceService(databaseProvider);
  GameServices::UpdateProgress(0.8f);
  co_return true;
}

Engine::Task<void> ServicesInitializer::InitGameServices(std::shared_ptr<BrannicGames::ILogger> logger,
                                                         Engine::OwnedByThis) {
  GameServices::UpdateProgress(0.9f);
  auto databaseProvider = GameServices::GetService<BrannicGames::Database::IDatabaseProvider>();
  auto analytics = GameServices::GetService<BrannicGames::Analytics::IAnalytics>();
  auto persistentData = GameServices::GetService<BrannicGames::IPersistentData>();
  auto remoteConfig = GameServices::GetService<BrannicGames::Firebase::IRemoteConfig>();

  InitGameAnalytics(analytics, persistentData);
  co_await InitShopAndCredits(databaseProvider, analytics, logger);
  co_await InitEnergy(logger);
  co_await InitGacha(databaseProvider, remoteConfig, logger);
  co_await InitRewards();
  co_await InitPlayerLevel(remoteConfig);
  co_await System::ServicesInitializer::GameRelatedMetaServicesInitializer::InitServices(logger);
  co_await GameplayServicesInitializer::InitGameplayServices(logger, remoteConfig);
  GameServices::UpdateProgress(1.0f);
}

Engine::Task<std::shared_ptr<BrannicGames::Firebase::IRemoteConfig>> ServicesInitializer::InitRemoteConfig(
    std::shared_ptr<BrannicGames::ILogger> logger) {
  co_return co_await Vantorel::ServicesInstaller::InstallRemoteConfig(std::move(logger));
}

Engine::Task<std::shared_ptr<BrannicGames::Database::IDatabaseProvider>> ServicesInitializer::InitDatabaseService() {
  const auto path = (Engine::StoragePaths::PersistentDataPath() / DatabaseFileName).string();
  co_return co_await Vantorel::PersistenceInstaller::InstallDatabase(DatabaseName, path);
}

Engine::Task<std::shared_ptr<BrannicGames::Localization::ILocalization>> ServicesInitializer::InitLocalizationService(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
    std::shared_ptr<BrannicGames::ILogger> logger) {
  // The package's settings are the engine's on a phone; here the content carries them.
  if (!Engine::LocalizationSettings::Current()) {
    Engine::Ref<ServicesInitializer> self(this);
    auto* content = Engine::ContentDatabase::Current();
    auto config = co_await content->LoadAssetAsync<Engine::LocalizationConfig>(LocalizationSettingsAddress);
    if (!self) throw std::logic_error("The start-up object is gone");
    localizationSettings_ = Engine::LocalizationSettings::Create(config, content);
  }
  co_return co_await Vantorel::PresentationInstaller::InstallLocalization(std::move(databaseProvider), std::move(logger),
                                                                         kDefaultTable, kStartLanguage);
}

Engine::Task<std::shared_ptr<BrannicGames::IPersistentData>> ServicesInitializer::InitPersistentData(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider) {
  co_return co_await Vantorel::PersistenceInstaller::InstallPersistentData(std::move(databaseProvider));
}

void ServicesInitializer::InitEventManager() { Vantorel::AppCoreInstaller::InstallEventManager(); }

Engine::Task<void> ServicesInitializer::InitFirebaseServices(std::shared_ptr<BrannicGames::ILogger> logger) {
  Engine::Sdk::FirebaseAppSdk::SetLogLevel(Engine::Application::isDebugBuild() ? Engine::Sdk::FirebaseLogLevel::Verbose
                                                                               : Engine::Sdk::FirebaseLogLevel::Error);
  const bool available = co_await BrannicGames::Firebase::FirebaseInitializer::CheckFirebaseDependencies();
  if (!available) {
    logger->LogError(LogTag, FirebaseFailureMessage);
    Engine::Application::Quit();
  }
}

Engine::Task<std::shared_ptr<BrannicGames::Analytics::IAnalytics>> ServicesInitializer::InitAnalytics(
    std::shared_ptr<BrannicGames::ILogger> logger, std::shared_ptr<BrannicGames::IPersistentData> persistentData,
    std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig) {
  auto appAnalytics = Vantorel::ServicesInstaller::InstallAnalytics(logger);
  auto analytics = appAnalytics->Analytics();
  Engine::Ref<ServicesInitializer> self(this);
  co_await ApplyStoredConsent(analytics, logger);
  if (!self) throw std::logic_error("The start-up object is gone");
  appAnalytics->Init();
  InitUserRevenueAnalytics(appAnalytics, persistentData, logger, remoteConfig);
  co_return analytics;
}

Engine::Task<void> ServicesInitializer::ApplyStoredConsent(std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics,
                                                          std::shared_ptr<BrannicGames::ILogger> logger) {
  auto databaseProvider = GameServices::GetService<BrannicGames::Database::IDatabaseProvider>();
  auto localization = GameServices::GetService<BrannicGames::Localization::ILocalization>();
  auto lookUp = [localization](const std::string& key, const std::string& table) {
    return localization->Get(key, table, {});
  };
  auto openPopup = [] {
    ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen(kConsentPopup, false).Forget();
  };
  privacy_ = Vantorel::ServicesInstaller::CreatePrivacy(databaseProvider, lookUp, std::move(analytics), std::move(logger),
                                                       openPopup);
  co_await privacy_->ApplyStoredConsentToAnalytics();
}

void ServicesInitializer::InitUserRevenueAnalytics(std::shared_ptr<BrannicGames::Analytics::IAppAnalytics> appAnalytics,
                                                   std::shared_ptr<BrannicGames::IPersistentData> persistentData,
                                                   std::shared_ptr<BrannicGames::ILogger> logger,
                                                   std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig) {
  Vantorel::ServicesInstaller::InstallUserRevenueAnalytics(std::move(appAnalytics), std::move(persistentData),
                                                         std::move(logger), std::move(remoteConfig));
}

Engine::Task<void> ServicesInitializer::InitAudioService(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
    std::shared_ptr<BrannicGames::ILogger> logger) {
  co_await Vantorel::PresentationInstaller::InstallAudio(std::move(databaseProvider), std::move(logger), SoundLibraryAddress);
}

void ServicesInitializer::InitGDPRService() {
  // Made over the database, the localisation, the analytics facade and the logger before the
  // analytics back-ends started (ApplyStoredConsent); registered here, at its place in the order.
  Vantorel::ServicesInstaller::InstallPrivacy(privacy_);
  Vantorel::MetaViewInstaller::InstallConsentAccess(privacy_);
}

Engine::Task<void> ServicesInitializer::InitRealWorldClocks(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider) {
  // The timers' listener goes on the start-up object, so it too survives scene loads.
  co_await Vantorel::PersistenceInstaller::InstallClocks(gameObject(), std::move(databaseProvider));
}

void ServicesInitializer::InitScreenManagementServices() {
  bundles_ = Vantorel::PresentationInstaller::InstallScreenManagement(
      Vantorel::BackKeyAction::Function(&Vantorel::View::CoreBackKey::CoreBackKey::BackButtonPressed));
  Vantorel::MetaViewInstaller::InstallHub();
  Vantorel::BattleViewInstaller::InstallGameplayScreenFlow();
}

void ServicesInitializer::InitProgressionPersistenceService(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider) {
  Vantorel::StagesInstaller::InstallProgressionPersistence(std::move(databaseProvider));
}

std::shared_ptr<Vantorel::GameAnalytics> ServicesInitializer::InitGameAnalytics(
    std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics,
    std::shared_ptr<BrannicGames::IPersistentData> persistentData) {
  return Vantorel::ServicesInstaller::InstallGameAnalytics(std::move(analytics), std::move(persistentData));
}

Engine::Task<void> ServicesInitializer::InitShopAndCredits(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
    std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics, std::shared_ptr<BrannicGames::ILogger> logger) {
  std::shared_ptr<BrannicGames::ICredits> credits =
      co_await Vantorel::EconomyInstaller::InstallShopAndCredits(std::move(databaseProvider), std::move(analytics),
                                                                 std::move(logger));
  Vantorel::StagesInstaller::InstallCardCredits(credits);
  ConfigureEventToSetCurrentWalletUserProperty(*credits);
}

Engine::Task<void> ServicesInitializer::InitEnergy(std::shared_ptr<BrannicGames::ILogger> logger) {
  co_await Vantorel::EconomyInstaller::InstallEnergy(std::move(logger));
}

Engine::Task<void> ServicesInitializer::InitGacha(std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
                                                  std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig,
                                                  std::shared_ptr<BrannicGames::ILogger> logger) {
  co_await Vantorel::EconomyInstaller::InstallGacha(std::move(databaseProvider), std::move(remoteConfig), std::move(logger));
}

Engine::Task<void> ServicesInitializer::InitRewards() {
  co_await Vantorel::EconomyInstaller::InstallRewards();
}

Engine::Task<void> ServicesInitializer::InitPlayerLevel(std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig) {
  co_await Vantorel::EconomyInstaller::InstallPlayerLevel(std::move(remoteConfig));
}

void ServicesInitializer::ConfigureEventToSetCurrentWalletUserProperty(BrannicGames::ICredits& credits) {
  // The shop lives for the whole run, so the subscription is never removed.
  credits.SubscribeCreditChanged([&credits](const std::string& creditName) {
    if (creditName != kSoftCurrency) return;
    if (auto gameAnalytics = GameServices::GetService<Vantorel::GameAnalytics>()) {
      gameAnalytics->SetUserPropertyCurrentWalletSc(credits.GetCreditValue(kSoftCurrency));
    }
  });
}

Engine::Task<void> ServicesInitializer::InitLocalNotifications() {
  co_await GameServices::InitializationTask();
  auto notificationTemplate =
      co_await Engine::ContentDatabase::Current()->LoadAssetAsync<Engine::ObjectTemplate>(localNotificationTemplate);
  auto* instance = notificationTemplate->Instantiate(&gameObject().transform());
  auto localization = GameServices::GetService<BrannicGames::Localization::ILocalization>();
  if (auto* notification = instance->GetComponent<Mvp::LocalNotification::LocalNotification>()) {
    notification->Setup([localization](const std::string& key) { return localization->Get(key); });
  }
}

}  // namespace ServicesInitializer
