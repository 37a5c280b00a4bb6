/*
 * Starts the game once: Awake launches a routine that creates the services one after another and
 * registers them in GameServices. The logger and the update check come first, InitServices then
 * builds the base from remote config to screen management, and InitGameServices adds economy and
 * gameplay services on top. The locator is marked initialized at the very end. Services travel
 * between steps as shared pointers or through the locator, so a step can be moved only if all it
 * receives or looks up still exists by then.
 */
#include "game/startup/ServicesInitializer.hpp"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app_core/app_updater/AppUpdateRequester.hpp"
#include "app_core/connectivity/InternetConnection.hpp"
#include "app_core/constants/GameConstants.hpp"
#include "app_core/event_bus/QVEventManager.hpp"
#include "app_core/logger/Logger.hpp"
#include "app_core/package_versions/PackageVersionAccess.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle_view/run/SceneLoaderGameplayScreenFlow.hpp"
#include "economy/credits/ICredits.hpp"
#include "economy/energy/EnergyService.hpp"
#include "economy/gacha/pity/GachaService.hpp"
#include "economy/gacha/pity/PityCountersConfig.hpp"
#include "economy/player_level/PlayerLevelService.hpp"
#include "economy/rewards/RewardStrategies.hpp"
#include "economy/rewards/RewardsService.hpp"
#include "economy/shop/Shop.hpp"
#include "game/startup/GameRelatedMetaServicesInitializer.hpp"
#include "game/startup/GameplayServicesInitializer.hpp"
#include "game/startup/PrivacyConsentAccess.hpp"
#include "meta_view/back_key/CoreBackKey.hpp"
#include "meta_view/hub/HubSubScreensControllerService.hpp"
#include "meta_view/startup/GameInitializationView.hpp"
#include "persistence/database/DatabaseProvider.hpp"
#include "persistence/database/PersistentData.hpp"
#include "persistence/time/clocks/ClocksDatabase.hpp"
#include "persistence/time/clocks/RealWorldClocks.hpp"
#include "persistence/time/timers/Timer.hpp"
#include "persistence/time/timers/TimerListener.hpp"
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
#include "presentation/audio/AudioService.hpp"
#include "presentation/audio/SoundLibrary.hpp"
#include "presentation/screen_flow/BackKeyService.hpp"
#include "presentation/screen_flow/BackKeyTrigger.hpp"
#include "presentation/screen_flow/BundleResourcesProvider.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "presentation/screen_flow/SceneStackManager.hpp"
#include "presentation/screen_flow/ScreenFlowController.hpp"
#include "presentation/views/localization/LocalizationService.hpp"
#include "services/analytics/AppAnalytics.hpp"
#include "services/analytics/FirebaseAnalytics.hpp"
#include "services/analytics/FirebaseInitializer.hpp"
#include "services/analytics/GameAnalytics.hpp"
#include "services/analytics/SingularAnalytics.hpp"
#include "services/currency/CurrencyRateProvider.hpp"
#include "services/notifications/LocalNotification.hpp"
#include "services/privacy/PrivacyPolicyGDPR.hpp"
#include "services/remote_config/RemoteConfig.hpp"
#include "services/revenue/UserRevenueAnalyticsModule.hpp"
#include "services/revenue/UserRevenueEventsConfig.hpp"
#include "stages/cards/EconomyCardCredits.hpp"
#include "stages/progression/ProgressionPersistenceService.hpp"

namespace ServicesInitializer {
namespace {

using ServiceLocator::GameServices;

// One flag for all instances, so a second start-up object, for instance from a scene that is
// loaded again, sees that the first has begun. Awake and Run set it and only ResetForTests clears
// it: a start that fails leaves it set, and no later Awake tries again.
bool& StartedFlag() {
  static bool started = false;
  return started;
}

constexpr int kCurrencyRateCacheHours = 24;
constexpr int kAudioInitialPoolSize = 50;
constexpr int kAudioSnapshotHistory = 10;
constexpr const char* kStartSnapshot = "Default";
constexpr const char* kDefaultTable = "General";
constexpr const char* kStartLanguage = "en";
constexpr const char* kUserRevenueRangesKey = "user_revenue_ranges";
constexpr const char* kSoftCurrency = "SoftCurrency";
constexpr const char* kConsentPopup = "PrivacyPolicyGDPR";

// The start-up object is kept across loads, so the routine runs to its end or to the failure
// that stops it. A failure is shown on the start-up view (with a way to quit) instead of a
// progress bar that never moves again, and still reaches the engine log as the routine's error.
Engine::Task<void> RunSequence(ServicesInitializer* self) {
  // Holds the exception past the handler, so that it can first be turned into text for the
  // start-up view and then be rethrown unchanged. A Run that ended early because its object was
  // gone counts as no failure here.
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

// Clears the flag alone. Registered services stay, and while the locator counts as initialized
// Awake still does nothing.
void ServicesInitializer::ResetForTests() { StartedFlag() = false; }

// Reads only which template to use; InitLocalNotifications loads the asset itself.
void ServicesInitializer::Deserialize(const Engine::FieldReader& fields) {
  Behaviour::Deserialize(fields);
  fields.Read("localNotificationTemplate", localNotificationTemplate);
}

// The two conditions cover different spans: HasStarted holds from the first Awake on, while
// IsInitialized also covers a locator that was initialized without this component. The flag is set
// before the routine is launched, so another Awake finds it set even while the first step is still
// waiting.
void ServicesInitializer::Awake() {
  if (GameServices::IsInitialized() || HasStarted()) return;
  StartedFlag() = true;
  // The object has to outlive the scene it came from: the sequence stops when it is destroyed, and
  // the timer listener and the notification instance are attached to it.
  Engine::SceneManager::Current()->DontDestroyOnLoad(&gameObject());
  StartRoutine([this](const Engine::CancellationToken&) { return RunSequence(this); });
}

Engine::Task<void> ServicesInitializer::Run() {
  // Set here as well, so that a caller that awaits Run directly, without Awake, also keeps later
  // objects from starting a second sequence.
  StartedFlag() = true;
  // Each step resumes on this component: once its object is gone the sequence ends there, as
  // after a failed step (the locator stays uninitialised).
  Engine::Ref<ServicesInitializer> self(this);
  auto logger = co_await InitLogger();
  if (!self) co_return;
  // Before any other service exists: an update takes the player to the store.
  auto updater = BrannicGames::AppUpdater::AppUpdateRequester::GetForCurrentPlatform(logger);
  co_await updater->CheckForAppUpdateAndUpdateIfCould();
  if (!self) co_return;
  // False means that the object went away during a step. A step that fails throws instead, and the
  // exception goes up to RunSequence. In both cases SetInitialized is not reached.
  const bool servicesStarted = co_await InitServices(logger);
  if (!self || !servicesStarted) co_return;
  co_await InitGameServices(logger);
  if (!self) co_return;
  GameServices::SetInitialized();
}

Engine::Task<std::shared_ptr<BrannicGames::ILogger>> ServicesInitializer::InitLogger() {
  std::shared_ptr<BrannicGames::ILogger> logger = co_await BrannicGames::Logger::Create();
  GameServices::RegisterService<BrannicGames::ILogger>(logger);
  co_return logger;
}

// Registers the base services and returns true, or returns false as soon as the component is found
// destroyed after an await. The test follows each await because the next step is a member call on
// this. The locals carry services to the later steps that take them as arguments.
Engine::Task<bool> ServicesInitializer::InitServices(std::shared_ptr<BrannicGames::ILogger> logger) {
  Engine::Ref<ServicesInitializer> self(this);
  auto remoteConfig = co_await InitRemoteConfig(logger);
  if (!self) co_return false;
  auto databaseProvider = co_await InitDatabaseService();
  if (!self) co_return false;
  auto localization = co_await InitLocalizationService(databaseProvider, logger);
  if (!self) co_return false;
  auto persistentData = co_await InitPersistentData(databaseProvider);
  if (!self) co_return false;
  // The progress marks are fixed points, not measured time: 0.3 here, 0.6 after analytics, 0.8 at
  // the end of this method, then 0.9 and 1.0 in InitGameServices. They rise in call order, so a
  // new mark has to lie between its neighbours.
  GameServices::UpdateProgress(0.3f);

  InitEventManager();
  co_await InitFirebaseServices(logger);
  if (!self) co_return false;
  auto analytics = co_await InitAnalytics(logger, persistentData, remoteConfig);
  if (!self) co_return false;
  GameServices::UpdateProgress(0.6f);

  co_await InitAudioService(databaseProvider, logger);
  if (!self) co_return false;
  // Depends on privacy_, which InitAnalytics fills through ApplyStoredConsent. Called before that,
  // it would register null pointers.
  InitGDPRService();
  co_await InitRealWorldClocks(databaseProvider);
  if (!self) co_return false;
  InitScreenManagementServices();
  InitProgressionPersistenceService(databaseProvider);
  GameServices::UpdateProgress(0.8f);
  co_return true;
}

// Takes its inputs from the locator instead of from parameters, so InitServices must have
// registered the database, analytics, persistent data and remote config before this is called.
Engine::Task<void> ServicesInitializer::InitGameServices(std::shared_ptr<BrannicGames::ILogger> logger) {
  GameServices::UpdateProgress(0.9f);
  auto databaseProvider = GameServices::GetService<BrannicGames::Database::IDatabaseProvider>();
  auto analytics = GameServices::GetService<BrannicGames::Analytics::IAnalytics>();
  auto persistentData = GameServices::GetService<BrannicGames::IPersistentData>();
  auto remoteConfig = GameServices::GetService<BrannicGames::Firebase::IRemoteConfig>();

  Engine::Ref<ServicesInitializer> self(this);
  // Comes before the shop because the credit listener installed in the next step looks this
  // service up when the soft currency changes.
  InitGameAnalytics(analytics, persistentData);
  co_await InitShopAndCredits(databaseProvider, analytics, logger);
  if (!self) co_return;
  co_await InitEnergy(logger);
  if (!self) co_return;
  co_await InitGacha(databaseProvider, remoteConfig, logger);
  if (!self) co_return;
  co_await InitRewards();
  if (!self) co_return;
  co_await InitPlayerLevel(remoteConfig);
  // This step and the next are static and get what they need as arguments; the component is not
  // used again until the check before the final progress mark.
  co_await System::ServicesInitializer::GameRelatedMetaServicesInitializer::InitServices(logger);
  co_await GameplayServicesInitializer::InitGameplayServices(logger, remoteConfig);
  if (!self) co_return;
  GameServices::UpdateProgress(1.0f);
}

Engine::Task<std::shared_ptr<BrannicGames::Firebase::IRemoteConfig>> ServicesInitializer::InitRemoteConfig(
    std::shared_ptr<BrannicGames::ILogger> logger) {
  auto remoteConfig = std::make_shared<BrannicGames::Firebase::RemoteConfig>(logger);
  // Two separate waits: the first for the set-up call, the second for the config to report itself
  // initialized. Registration follows both, so a service that finds the config in the locator can
  // read values from it at once, as InitUserRevenueAnalytics and the player level step rely on.
  co_await remoteConfig->Initialize();
  // Bounded by the configuration's own time-out; its answer (fresh or default values) is not
  // looked at here.
  co_await remoteConfig->Initialized();
  GameServices::RegisterService<BrannicGames::Firebase::IRemoteConfig>(remoteConfig);
  co_return remoteConfig;
}

Engine::Task<std::shared_ptr<BrannicGames::Database::IDatabaseProvider>> ServicesInitializer::InitDatabaseService() {
  const auto path = (Engine::StoragePaths::PersistentDataPath() / DatabaseFileName).string();
  // The migration records the build's package versions beside the application's own.
  const auto packages = BrannicGames::PackageVersionAccess::LoadFromResources();
  auto provider = std::make_shared<BrannicGames::Database::DatabaseProvider>(
      DatabaseName, path, BrannicGames::Database::DataMigrationOptions::OnlyRegisterVersion, false,
      BrannicGames::Database::MigrationVersions::OfRunningBuildAndPackages(packages.get()));
  // The provider is registered only after this wait, so nothing can look up a database that is
  // still being opened or migrated. The steps after this one receive the provider as an argument
  // or fetch it from the locator.
  co_await provider->Initialized();
  GameServices::RegisterService<BrannicGames::Database::IDatabaseProvider>(provider);
  co_return provider;
}

Engine::Task<std::shared_ptr<BrannicGames::Localization::ILocalization>> ServicesInitializer::InitLocalizationService(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
    std::shared_ptr<BrannicGames::ILogger> logger) {
  // The package's settings are the engine's on a phone; here the content carries them.
  if (!Engine::LocalizationSettings::Current()) {
    // The load below suspends and its result goes into a member, so the component has to be
    // checked before the write. When settings already exist the whole block is skipped and
    // localizationSettings_ keeps its value.
    Engine::Ref<ServicesInitializer> self(this);
    auto* content = Engine::ContentDatabase::Current();
    auto config = co_await content->LoadAssetAsync<Engine::LocalizationConfig>(LocalizationSettingsAddress);
    // Throws instead of returning an empty pointer, because the caller would hand that on to later
    // steps as a usable service. The exception ends the sequence through RunSequence.
    if (!self) throw std::logic_error("The start-up object is gone");
    localizationSettings_ = Engine::LocalizationSettings::Create(config, content);
  }
  std::shared_ptr<BrannicGames::Localization::LocalizationService> localization =
      co_await BrannicGames::Localization::LocalizationService::Create(databaseProvider, logger, kDefaultTable, {});
  GameServices::RegisterService<BrannicGames::Localization::ILocalization>(localization);
  localization->SetCurrentLanguage(kStartLanguage);
  co_return localization;
}

Engine::Task<std::shared_ptr<BrannicGames::IPersistentData>> ServicesInitializer::InitPersistentData(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider) {
  std::shared_ptr<BrannicGames::IPersistentData> persistentData =
      co_await BrannicGames::PersistentData::Create(*databaseProvider, false);
  GameServices::RegisterService<BrannicGames::IPersistentData>(persistentData);
  co_return persistentData;
}

void ServicesInitializer::InitEventManager() {
  GameServices::RegisterService<Vantorel::IEventManager>(std::make_shared<Vantorel::QVEventManager>());
}

Engine::Task<void> ServicesInitializer::InitFirebaseServices(std::shared_ptr<BrannicGames::ILogger> logger) {
  // Set ahead of the dependency check, so that the check already runs at the chosen level: verbose
  // in debug builds, errors only in others.
  Engine::Sdk::FirebaseAppSdk::SetLogLevel(Engine::Application::isDebugBuild() ? Engine::Sdk::FirebaseLogLevel::Verbose
                                                                               : Engine::Sdk::FirebaseLogLevel::Error);
  const bool available = co_await BrannicGames::Firebase::FirebaseInitializer::CheckFirebaseDependencies();
  // This branch logs and asks the application to quit but does not throw, so RunSequence reports
  // no start-up failure for it.
  if (!available) {
    logger->LogError(LogTag, FirebaseFailureMessage);
    Engine::Application::Quit();
  }
}

// Builds the analytics in a fixed order: both back-ends are added, the facade is taken and
// registered, the stored consent is applied to it, and only then does Init run. With Init earlier,
// the back-ends would start without regard to the choice the player made in a former run. The
// revenue module comes last because it sends through the same facade.
Engine::Task<std::shared_ptr<BrannicGames::Analytics::IAnalytics>> ServicesInitializer::InitAnalytics(
    std::shared_ptr<BrannicGames::ILogger> logger, std::shared_ptr<BrannicGames::IPersistentData> persistentData,
    std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig) {
  // Created first because the second back-end is constructed with it. It is also registered under
  // its own class, for code that needs this back-end and not the facade.
  auto firebase = std::make_shared<BrannicGames::Firebase::FirebaseAnalytics>(logger);
  GameServices::RegisterService<BrannicGames::Firebase::FirebaseAnalytics>(firebase);
  auto appAnalytics = std::make_shared<BrannicGames::Analytics::AppAnalytics>(logger);
  appAnalytics->AddAnalyticsSystem({firebase});
  auto singular = std::make_shared<BrannicGames::Analytics::SingularAnalytics>(logger, firebase);
  appAnalytics->AddAnalyticsSystem({singular});
  auto analytics = appAnalytics->Analytics();
  GameServices::RegisterService<BrannicGames::Analytics::IAnalytics>(analytics);
  Engine::Ref<ServicesInitializer> self(this);
  co_await ApplyStoredConsent(analytics, logger);
  if (!self) throw std::logic_error("The start-up object is gone");
  appAnalytics->Init();
  InitUserRevenueAnalytics(appAnalytics, persistentData, logger, remoteConfig);
  co_return analytics;
}

// Creates the privacy object and applies the consent it finds stored. The database and the
// localization are looked up, so both must be registered by then. The object is kept in privacy_
// because InitGDPRService later publishes this same instance; a second one would not share its
// state.
Engine::Task<void> ServicesInitializer::ApplyStoredConsent(std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics,
                                                          std::shared_ptr<BrannicGames::ILogger> logger) {
  auto databaseProvider = GameServices::GetService<BrannicGames::Database::IDatabaseProvider>();
  auto localization = GameServices::GetService<BrannicGames::Localization::ILocalization>();
  // Holds the shared pointer by value, so the localization service lives at least as long as this
  // callback. The text is fetched when the callback is called, not now.
  auto lookUp = [localization](const std::string& key, const std::string& table) {
    return localization->Get(key, table, {});
  };
  // Forget lets the opening run without anyone awaiting it. The screen flow controller is
  // registered only later, in InitScreenManagementServices, so at this point the callback is
  // merely handed over.
  auto openPopup = [] {
    ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen(kConsentPopup, false).Forget();
  };
  privacy_ = std::make_shared<BrannicGames::PrivacyPolicy::Providers::PrivacyPolicyGDPR>(
      databaseProvider, lookUp, std::move(analytics), std::move(logger), openPopup);
  co_await privacy_->ApplyStoredConsentToAnalytics();
}

void ServicesInitializer::InitUserRevenueAnalytics(
    const std::shared_ptr<BrannicGames::Analytics::IAppAnalytics>& appAnalytics,
    const std::shared_ptr<BrannicGames::IPersistentData>& persistentData, const std::shared_ptr<BrannicGames::ILogger>& logger,
    const std::shared_ptr<BrannicGames::Firebase::IRemoteConfig>& remoteConfig) {
  // Starts with an empty rate table and is given the persistent data and a cache time of 24 hours.
  auto rates = std::make_shared<BrannicGames::Currency::CurrencyRateProvider>(
      BrannicGames::Currency::CurrencyRateProvider::Dictionary{}, persistentData, logger, kCurrencyRateCacheHours);
  // When the remote config has nothing under the key, value_or supplies a default-constructed
  // config, so the module is created in either case.
  auto eventsConfig = std::make_shared<BrannicGames::UserRevenueAnalytics::UserRevenueEventsConfig>(
      remoteConfig->GetValue<BrannicGames::UserRevenueAnalytics::UserRevenueEventsConfig>(kUserRevenueRangesKey)
          .value_or(BrannicGames::UserRevenueAnalytics::UserRevenueEventsConfig{}));
  auto module = std::make_shared<BrannicGames::UserRevenueAnalytics::UserRevenueAnalyticsModule>(
      eventsConfig, rates, persistentData, appAnalytics->Analytics(), logger, nullptr);
  GameServices::RegisterService<BrannicGames::UserRevenueAnalytics::UserRevenueAnalyticsModule>(module);
}

Engine::Task<void> ServicesInitializer::InitAudioService(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
    std::shared_ptr<BrannicGames::ILogger> logger) {
  // Loaded first because the audio service is created with the library; an exception from the load
  // therefore leaves no audio service registered.
  auto library = co_await Engine::ContentDatabase::Current()->LoadAssetAsync<BrannicGames::Configs::SoundLibrary>(
      SoundLibraryAddress);
  std::shared_ptr<BrannicGames::IAudioService> audio = co_await BrannicGames::AudioService::Create(
      *databaseProvider, logger, library, kStartSnapshot, kAudioInitialPoolSize, kAudioSnapshotHistory);
  GameServices::RegisterService<BrannicGames::IAudioService>(audio);
}

void ServicesInitializer::InitGDPRService() {
  // Made over the database, the localisation, the analytics facade and the logger before the
  // analytics back-ends started (ApplyStoredConsent); registered here, at its place in the order.
  GameServices::RegisterService<BrannicGames::PrivacyPolicy::Providers::IPrivacyPolicyGDPR>(privacy_);
  // The same object under a second interface, so both look-ups see one consent state. The adapter
  // registered next wraps it too, for code that knows only IConsentAccess.
  GameServices::RegisterService<BrannicGames::PrivacyPolicy::IPrivacyProvider>(privacy_);
  GameServices::RegisterService<Vantorel::IConsentAccess>(std::make_shared<PrivacyConsentAccess>(privacy_));
}

Engine::Task<void> ServicesInitializer::InitRealWorldClocks(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider) {
  // One listener component drives both the timer and the clocks. It is added to the start-up
  // object, which is kept across scene loads, so time keeping does not end with a scene. Timer and
  // clocks take it by reference and so depend on that object staying alive.
  auto* listener = gameObject().AddComponent<BrannicGames::TimerListener>();
  GameServices::RegisterService<BrannicGames::Timer>(std::make_shared<BrannicGames::Timer>(*listener));
  auto clocksDatabase = std::make_shared<BrannicGames::Persistence::ClocksDatabase>(databaseProvider->GetDatabase());
  std::shared_ptr<BrannicGames::Clock::IRealWorldClocks> clocks =
      co_await BrannicGames::Clock::RealWorldClocks::Create(*listener, clocksDatabase);
  GameServices::RegisterService<BrannicGames::Clock::IRealWorldClocks>(clocks);
}

void ServicesInitializer::InitScreenManagementServices() {
  auto backKey = std::make_shared<Vantorel::BackKeyService>();
  GameServices::RegisterService<Vantorel::IBackKeyService>(backKey);
  auto* scenes = Engine::SceneManager::Current();
  // Kept in a member because the stack manager below is built on a reference to it; as a local it
  // would be destroyed when this method returns.
  bundles_ = std::make_shared<BrannicGames::AssetBundleSimplified::BundleResourcesProvider>(
      *Engine::ContentDatabase::Current(), *scenes);
  auto stack = std::make_shared<BrannicGames::ScreenFlow::SceneStackManager>(*bundles_, *scenes);
  auto controller = std::make_shared<BrannicGames::ScreenFlow::ScreenFlowController>(stack, backKey);
  GameServices::RegisterService<BrannicGames::ScreenFlow::IScreenFlowController>(controller);
  // Gives the controller its first back action from this set-up, before the trigger object that
  // works with the controller is created.
  controller->PushBackButtonAction(
      Vantorel::BackKeyAction::Function(&Vantorel::View::CoreBackKey::CoreBackKey::BackButtonPressed));
  BrannicGames::ScreenFlow::BackKeyService::BackKeyTrigger::CreateBackKeyTriggerObject(*scenes, controller);
  // The hub's panels, for the screen flow's hub screens and for the back key.
  auto hub = std::make_shared<Vantorel::View::HUB::HubSubScreensControllerService>();
  GameServices::RegisterService<Vantorel::IHubSubScreensController>(hub);
  GameServices::RegisterService<Vantorel::IHubCurrentPanel>(hub);
  // The gameplay states sit below the screen flow and open their popups through this.
  GameServices::RegisterService<Vantorel::IGameplayScreenFlow>(std::make_shared<Vantorel::SceneLoaderGameplayScreenFlow>());
}

void ServicesInitializer::InitProgressionPersistenceService(
    const std::shared_ptr<BrannicGames::Database::IDatabaseProvider>& databaseProvider) {
  // Create returns its result directly, without an await, so the caller needs no check of the
  // component after this step.
  GameServices::RegisterService<ProgressionSystem::IProgressionPersistenceService>(
      ProgressionSystem::ProgressionPersistenceService::Create(*databaseProvider));
}

std::shared_ptr<Vantorel::GameAnalytics> ServicesInitializer::InitGameAnalytics(
    const std::shared_ptr<BrannicGames::Analytics::IAnalytics>& analytics,
    const std::shared_ptr<BrannicGames::IPersistentData>& persistentData) {
  auto gameAnalytics = std::make_shared<Vantorel::GameAnalytics>(analytics, persistentData);
  GameServices::RegisterService<Vantorel::GameAnalytics>(gameAnalytics);
  return gameAnalytics;
}

Engine::Task<void> ServicesInitializer::InitShopAndCredits(
    std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
    std::shared_ptr<BrannicGames::Analytics::IAnalytics> analytics, std::shared_ptr<BrannicGames::ILogger> logger) {
  auto connection = std::make_shared<BrannicGames::Internet::InternetConnection>(logger);
  std::vector<std::shared_ptr<BrannicGames::Shop::IBuyStrategy>> strategies{
      std::make_shared<Vantorel::SingleCollectRewardStrategy>(),
      std::make_shared<Vantorel::UnlimitedCollectRewardStrategy>()};
  // Held as the concrete class because the same object serves in several roles: it is registered
  // as the shop and as the credits, wrapped for the unit cards, and passed on as ICredits. A
  // purchase and a balance look-up therefore see one set of credits.
  std::shared_ptr<BrannicGames::Shop::Shop> shop =
      co_await BrannicGames::Shop::Shop::Create(databaseProvider, analytics, logger, nullptr, std::move(strategies));
  GameServices::RegisterService<BrannicGames::Shop::IShop>(shop);
  GameServices::RegisterService<BrannicGames::ICredits>(shop);
  // The unit cards are battle types below the economy: they pay through this view of the credits.
  GameServices::RegisterService<Vantorel::ICardCredits>(std::make_shared<Vantorel::EconomyCardCredits>(shop));
  ConfigureEventToSetCurrentWalletUserProperty(*shop);
}

Engine::Task<void> ServicesInitializer::InitEnergy(std::shared_ptr<BrannicGames::ILogger> logger) {
  std::shared_ptr<Energy::IEnergyService> energy = co_await Energy::EnergyService::Create(logger);
  GameServices::RegisterService<Energy::IEnergyService>(energy);
}

Engine::Task<void> ServicesInitializer::InitGacha(std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider,
                                                  std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig,
                                                  std::shared_ptr<BrannicGames::ILogger> logger) {
  // The pity counters come from the game's content, while the remote config is passed to the
  // service separately. The asset has to be loaded before the service can be created.
  auto config = co_await Engine::ContentDatabase::Current()->LoadAssetAsync<BrannicGames::Gacha::PitySystem::PityCountersConfig>(
      Constants::GameConstants::Gacha::PityCountersConfigKey);
  std::shared_ptr<BrannicGames::Gacha::IGachaService> gacha =
      co_await BrannicGames::Gacha::GachaService::Create(config, databaseProvider, remoteConfig, logger);
  GameServices::RegisterService<BrannicGames::Gacha::IGachaService>(gacha);
}

Engine::Task<void> ServicesInitializer::InitRewards() {
  auto rewards = co_await Vantorel::RewardsService::Create();
  GameServices::RegisterService<Vantorel::IRewardsService>(rewards);
}

Engine::Task<void> ServicesInitializer::InitPlayerLevel(std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig) {
  auto playerLevel = co_await Mvp::PlayerLevel::PlayerLevelService::Create(remoteConfig);
  GameServices::RegisterService<Mvp::PlayerLevel::IPlayerLevelService>(playerLevel);
}

// Mirrors the soft currency balance into an analytics user property. A change reported for
// "SoftCurrency" with a balance of 120 sets the property to 120; a change reported for "Energy"
// returns at the first test. The lambda holds credits by reference, so the object passed in must
// outlive its own subscription list's last call.
void ServicesInitializer::ConfigureEventToSetCurrentWalletUserProperty(BrannicGames::ICredits& credits) {
  // The shop lives for the whole run, so the subscription is never removed.
  credits.SubscribeCreditChanged([&credits](const std::string& creditName) {
    if (creditName != kSoftCurrency) return;
    // Looked up at each change instead of being captured; when no such service is registered, the
    // change is simply not reported.
    if (auto gameAnalytics = GameServices::GetService<Vantorel::GameAnalytics>()) {
      gameAnalytics->SetUserPropertyCurrentWalletSc(credits.GetCreditValue(kSoftCurrency));
    }
  });
}

// Waits for the locator to be initialized, which Run signals as its last act, so the localization
// service fetched below is already registered. For the same reason it must not be awaited from
// inside Run's own steps: they would wait for a signal that comes after them.
Engine::Task<void> ServicesInitializer::InitLocalNotifications() {
  co_await GameServices::InitializationTask();
  auto notificationTemplate =
      co_await Engine::ContentDatabase::Current()->LoadAssetAsync<Engine::ObjectTemplate>(localNotificationTemplate);
  // Parented to the start-up object, so the notification instance is kept across scene loads
  // together with it.
  auto* instance = notificationTemplate->Instantiate(&gameObject().transform());
  auto localization = GameServices::GetService<BrannicGames::Localization::ILocalization>();
  // A template without this component is still instantiated but gets no text look-up. The callback
  // owns a share of the localization service and asks it for each key when called.
  if (auto* notification = instance->GetComponent<Mvp::LocalNotification::LocalNotification>()) {
    notification->Setup([localization](const std::string& key) { return localization->Get(key); });
  }
}

}  // namespace ServicesInitializer
