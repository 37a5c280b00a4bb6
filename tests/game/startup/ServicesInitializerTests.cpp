#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "app_core/build_setup/AutoPlay.hpp"
#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/cards/IncreaseStatus.hpp"
#include "battle_view/cards/IUnitCardViewService.hpp"
#include "economy/credits/ICredits.hpp"
#include "economy/shop/IBuyStrategy.hpp"
#include "economy/shop/Shop.hpp"
#include "game/startup/ServicesInitializer.hpp"
#include "game/startup/StartupInstallers.hpp"
#include "persistence/database/IDatabase.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "persistence/database/migration/DataMigrationDao.hpp"
#include "persistence/time/timers/ITimerFactory.hpp"
#include "persistence/time/timers/Timer.hpp"
#include "platform/core/GameObject.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "platform/os/ScreenSleep.hpp"
#include "platform/sdk/firebase/FirebaseAnalyticsSdk.hpp"
#include "platform/sdk/firebase/FirebaseAppSdk.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "services/analytics/FirebaseAnalytics.hpp"
#include "services/analytics/GameAnalytics.hpp"
#include "services/analytics/IAnalytics.hpp"
#include "services/analytics/IAnalyticsSystem.hpp"
#include "services/currency/StaticFileHostSettings.hpp"
#include "services/privacy/IPrivacyPolicyGDPR.hpp"
#include "services/privacy/IPrivacyProvider.hpp"
#include "meta_view/startup/IConsentAccess.hpp"
#include "services/remote_config/IRemoteConfig.hpp"
#include "stages/progression/IChapterService.hpp"
#include "services/revenue/UserRevenueAnalyticsModule.hpp"
#include "tests/game/startup/InstallerChecks.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TaskFailure.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/startup/FreshAppRun.hpp"

namespace Vantorel::Testing {
namespace {

using ServiceLocator::GameServices;
using ServicesInitializer = ::ServicesInitializer::ServicesInitializer;

// The real start-up over the shipped content and a fresh data folder. The analytics stand-ins
// and the start-up guard are reset, as a new app run would find them.
class StartupTest : public ::testing::Test {
 protected:
  StartupTest() {
    ResetAppStatics();
    previousDataPath_ = Engine::StoragePaths::PersistentDataPath();
    Engine::StoragePaths::SetPersistentDataPath(data_.Path());
    // Nothing listens there: the rate fetches fail at once instead of reaching the network.
    BrannicGames::Currency::StaticFileHostSettings::SetBaseUrl("http://127.0.0.1:9");
    progressSubscription_ = GameServices::OnInitializationUpdated.Add([this](float value) { progress.push_back(value); });
  }
  ~StartupTest() override {
    GameServices::OnInitializationUpdated.Remove(progressSubscription_);
    Engine::StoragePaths::SetPersistentDataPath(previousDataPath_);
    BrannicGames::Currency::StaticFileHostSettings::SetBaseUrl("");
    ResetAppStatics();
  }

  ServicesInitializer* AddStartupObject() {
    auto* object = host.Scenes().CreateGameObject("Start-up");
    return object->AddComponent<ServicesInitializer>();
  }

  // Steps until start-up has marked the locator initialised (or the frames run out: the
  // remote configuration waits up to its time-out for an answer).
  bool StepUntilInitialized(int maxFrames = 1200) {
    auto initialized = GameServices::InitializationTask();
    return host.StepUntil([&] { return initialized.IsCompleted(); }, maxFrames) >= 0;
  }

  Engine::ScopedLogCapture log;
  TempFolder data_;
  ScopedGameServices services;
  EngineHost host;
  std::vector<float> progress;

 private:
  std::filesystem::path previousDataPath_;
  Engine::Subscription progressSubscription_;
};

TEST_F(StartupTest, ReportsEachProgressStepInOrderAndThenCompletesTheInitialisation) {
  AddStartupObject();
  ASSERT_TRUE(StepUntilInitialized()) << ::testing::PrintToString(log->Messages(Engine::LogType::Exception));
  EXPECT_THAT(progress, ::testing::ElementsAre(0.3f, 0.6f, 0.8f, 0.9f, 1.0f));
  EXPECT_TRUE(GameServices::IsInitialized());
  // Offline, the remote values and the rates are not fetched (two error lines); nothing throws.
  EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u) << ::testing::PrintToString(log->Messages(Engine::LogType::Exception));
}

// The game's first scene: the start-up object and the start-up view, which runs the sequence
// as the executable does.
TEST_F(StartupTest, TheBootSceneHoldsTheStartupObjectAndItsViewAndStartsTheGame) {
  Engine::ScreenSleep::Set(Engine::SleepTimeout::SystemSetting);
  auto boot = host.Scenes().LoadSceneAsync("Scenes/Boot");
  host.StepFrame();
  ASSERT_TRUE(boot.IsCompletedSuccessfully()) << FailureOf(boot);
  EXPECT_EQ(Engine::ScreenSleep::Get(), Engine::SleepTimeout::NeverSleep) << "the screen stays on while it runs";
  std::vector<std::string> roots;
  for (auto* root : boot.GetResult().GetRootGameObjects()) roots.push_back(root->name());
  EXPECT_THAT(roots, ::testing::ElementsAre("StartupView"));  // the start-up object is kept across loads
  EXPECT_TRUE(ServicesInitializer::HasStarted());
  ASSERT_TRUE(StepUntilInitialized());
  EXPECT_THAT(progress, ::testing::ElementsAre(0.3f, 0.6f, 0.8f, 0.9f, 1.0f));
  // A fresh install has no consent answer: the start-up view asks for it.
  auto flow = GameServices::GetService<BrannicGames::ScreenFlow::IScreenFlowController>();
  ASSERT_GE(host.StepUntil([&] { return flow->GetTopPopupName() == "PrivacyPolicyGDPR" && !flow->IsInTransition(); }, 600), 0);
}

// With --autoplay the first start plays by itself: the consent popup is refused (nobody agrees
// on the player's behalf), the slideshow finishes, units are summoned and the first-time stage
// is fought to its end, and the end popup leads on to the hub. There it first spends what makes
// its deck stronger (the gacha tokens, then the soft currency on level-ups), then goes on into
// the first chapter: Play, the stage list's stage to play, that stage won, and back through the
// hub into the next one.
TEST_F(StartupTest, WithAutoPlayTheGamePlaysTheFirstTimeStageAndThenTheChaptersStagesByItself) {
  struct AutoPlayOn {
    AutoPlayOn() { AutoPlay::SetEnabled(true); }
    ~AutoPlayOn() { AutoPlay::SetEnabled(false); }
  } autoplay;
  auto boot = host.Scenes().LoadSceneAsync("Scenes/Boot");
  ASSERT_TRUE(StepUntilInitialized());
  auto states = GameServices::GetService<GameStatesService<GameStateNames>>();
  std::vector<GameStateNames> seen;
  auto watch =
      states->OnStateChanged.Add([&seen](GameStateNames state, const std::shared_ptr<IGameState>&) { seen.push_back(state); });
  auto flow = GameServices::GetService<BrannicGames::ScreenFlow::IScreenFlowController>();
  // In the hub the rewards and level-up popups close by themselves too.
  const int frames = host.StepUntil(
      [&] {
        return flow->GetCurrentScreenName() == "HubScreen" && flow->GetPopupCount() == 0 && !flow->IsInTransition();
      },
      12000);
  ASSERT_GE(frames, 0) << ::testing::PrintToString(log->Messages(Engine::LogType::Error));
  EXPECT_THAT(seen, ::testing::IsSupersetOf({GameStateNames::PlayerSummonPreparation, GameStateNames::Combat,
                                            GameStateNames::StageVictory}));
  auto consent = GameServices::GetService<IConsentAccess>()->GetConsent();
  host.StepUntil([&] { return consent.IsCompleted(); }, 60);
  EXPECT_EQ(consent.GetResult(), ConsentAnswer::Refused);

  auto chapters = GameServices::GetService<IChapterService>();
  auto playing = [&](const char* stageId) {
    auto stage = chapters->GetLastSelectedStageConfig();
    return stage && stage->id == stageId && flow->GetCurrentScreenName() == "GameplayScreen" && !flow->IsInTransition();
  };
  ASSERT_GE(host.StepUntil([&] { return playing("Stage_01"); }, 9000), 0) << "the hub leads into the first stage";
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  EXPECT_EQ(credits->GetCreditValue("StandardGachaToken"), 0) << "every box the tokens pay for is opened first";
  EXPECT_LT(credits->GetCreditValue("SoftCurrency"), 500) << "the soft currency is spent on level-ups";
  for (const auto& card : GameServices::GetService<ICardService>()->GetCurrentDeck().Cards()) {
    EXPECT_NE(card->CanIncreaseLevel(), IncreaseStatus::Successful) << card->CardConfig()->ID() << " could still level up";
  }
  ASSERT_GE(host.StepUntil([&] { return playing("Stage_02"); }, 30000), 0)
      << "won, then on to the next stage" << ::testing::PrintToString(log->Messages(Engine::LogType::Error));
  EXPECT_EQ(chapters->GetStageState("Chapter_01", "Stage_01"), ProgressionSystem::ProgressionState::Complete);
  host.StepFrames(60);
  states->OnStateChanged.Remove(watch);
  EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u) << ::testing::PrintToString(log->Messages(Engine::LogType::Exception));
  // Offline, only the two fetches fail.
  EXPECT_EQ(log->Count(Engine::LogType::Error), 2u) << ::testing::PrintToString(log->Messages(Engine::LogType::Error));
}

TEST_F(StartupTest, RegistersOneObjectUnderTwoInterfacesAndSomeServicesOnlyUnderTheirClass) {
  AddStartupObject();
  ASSERT_TRUE(StepUntilInitialized());

  auto shop = GameServices::GetService<BrannicGames::Shop::IShop>();
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(credits, nullptr);
  EXPECT_EQ(dynamic_cast<BrannicGames::Shop::Shop*>(shop.get()), dynamic_cast<BrannicGames::Shop::Shop*>(credits.get()));

  EXPECT_NE(GameServices::GetService<GameAnalytics>(), nullptr);
  EXPECT_NE(GameServices::GetService<BrannicGames::Timer>(), nullptr);
  EXPECT_NE(GameServices::GetService<Vantorel::IUnitCardViewService>(), nullptr);
  EXPECT_NE(GameServices::GetService<BrannicGames::Firebase::FirebaseAnalytics>(), nullptr);
  EXPECT_NE(GameServices::GetService<BrannicGames::UserRevenueAnalytics::UserRevenueAnalyticsModule>(), nullptr);
  // Registered by class only: none of their interfaces finds them.
  EXPECT_EQ(GameServices::GetService<BrannicGames::Analytics::IAnalyticsSystem>(), nullptr);
  EXPECT_EQ(GameServices::GetService<BrannicGames::ITimerFactory>(), nullptr);
}

// Every service start-up leaves in the locator comes from the one installer that declares it,
// and every service an installer declares is there: the declarations are what start-up does.
TEST_F(StartupTest, EveryRegisteredServiceIsDeclaredByTheInstallerThatRegistersIt) {
  AddStartupObject();
  ASSERT_TRUE(StepUntilInitialized()) << ::testing::PrintToString(log->Messages(Engine::LogType::Exception));
  const auto installers = ::ServicesInitializer::StartupInstallers();
  EXPECT_THAT(RegistrationProblems(installers, GameServices::RegisteredTypes()), ::testing::IsEmpty());
  EXPECT_THAT(DeclarationProblems(installers), ::testing::IsEmpty());
}

// A fresh save file records the application's version and each shipped package's, so a later
// build can tell which of its packages' data fixes the file still needs.
TEST_F(StartupTest, AFreshSaveFileRecordsTheApplicationAndThePackageVersions) {
  AddStartupObject();
  ASSERT_TRUE(StepUntilInitialized());
  auto database = GameServices::GetService<BrannicGames::Database::IDatabaseProvider>()->GetDatabase();
  auto rows = database->GetTable<BrannicGames::Database::DataMigrationDao>();
  ASSERT_GE(host.StepUntil([&] { return rows.IsCompleted(); }, 600), 0);
  ASSERT_TRUE(rows.IsCompletedSuccessfully()) << FailureOf(rows);
  std::vector<std::pair<std::string, std::string>> saved;
  for (const auto& row : rows.GetResult()) saved.emplace_back(row.Package, row.Version);
  EXPECT_THAT(saved, ::testing::IsSupersetOf({std::pair<std::string, std::string>{"Application", Engine::Application::version()},
                                              {"BrannicGames.Database", "1.0.0"},
                                              {"BrannicGames.Logger", "1.0.0"},
                                              {"BrannicGames.Localization", "1.0.0"}}));
  EXPECT_GT(saved.size(), 4u);
}

TEST_F(StartupTest, TheGameStateMachineKnowsExactlyTheNineGameplayStates) {
  AddStartupObject();
  ASSERT_TRUE(StepUntilInitialized());
  auto states = GameServices::GetService<GameStatesService<GameStateNames>>();
  ASSERT_NE(states, nullptr);
  std::shared_ptr<IGameState> state;
  for (int value : {50, 100, 200, 300, 400, 500, 600, 700, 800}) {
    EXPECT_TRUE(states->TryGetGameState(static_cast<GameStateNames>(value), state)) << value;
  }
  for (int value : {0, 150, 900}) {
    EXPECT_FALSE(states->TryGetGameState(static_cast<GameStateNames>(value), state)) << value;
  }
}

TEST_F(StartupTest, OnlyASoftCurrencyChangeUpdatesTheWalletUserProperty) {
  AddStartupObject();
  ASSERT_TRUE(StepUntilInitialized());
  // The analytics platform keeps nothing before the player agrees.
  auto consent = GameServices::GetService<BrannicGames::PrivacyPolicy::IPrivacyProvider>()->SetConsent(true);
  host.StepUntil([&] { return consent.IsCompleted(); }, 60);
  ASSERT_TRUE(consent.IsCompletedSuccessfully()) << FailureOf(consent);
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  auto walletValues = [] {
    std::vector<std::string> values;
    for (const auto& [name, value] : Engine::Sdk::FirebaseAnalyticsSdk::UserPropertiesSet())
      if (name == "current_wallet_sc") values.push_back(value);
    return values;
  };
  const auto before = walletValues();

  credits->AddCredits("HardCurrency", 5, "Test");
  EXPECT_EQ(walletValues(), before);
  credits->AddCredits("SoftCurrency", 120, "Test");
  const auto after = walletValues();
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(std::stod(after.back()), credits->GetCreditValue("SoftCurrency"));
}

TEST_F(StartupTest, TheConsentServiceStandsUnderBothItsInterfacesAndTheScreensReachIt) {
  AddStartupObject();
  ASSERT_TRUE(StepUntilInitialized());
  auto provider = GameServices::GetService<BrannicGames::PrivacyPolicy::IPrivacyProvider>();
  auto gdpr = GameServices::GetService<BrannicGames::PrivacyPolicy::Providers::IPrivacyPolicyGDPR>();
  ASSERT_NE(provider, nullptr);
  ASSERT_NE(gdpr, nullptr);
  EXPECT_EQ(dynamic_cast<void*>(provider.get()), dynamic_cast<void*>(gdpr.get()));
  auto answer = GameServices::GetService<IConsentAccess>()->GetConsent();
  host.StepUntil([&] { return answer.IsCompleted(); }, 60);
  ASSERT_TRUE(answer.IsCompletedSuccessfully()) << FailureOf(answer);
  EXPECT_EQ(answer.GetResult(), ConsentAnswer::NotAnswered);
}

TEST_F(StartupTest, AFailedAnalyticsDependencyCheckLogsAsksToQuitAndGoesOn) {
  Engine::Sdk::FirebaseAppSdk::SetDependencyStatus(Engine::Sdk::DependencyStatus::UnavailableMissing);
  AddStartupObject();
  // Quitting is a request: the loop of a test keeps stepping when asked, and the sequence goes on.
  auto initialized = GameServices::InitializationTask();
  host.StepUntil([&] { return initialized.IsCompleted(); }, 1200);
  EXPECT_TRUE(log->Contains("[ServicesInitializer]Could not start Firebase, closing App"));
  EXPECT_TRUE(host.Loop().IsQuitRequested());
  EXPECT_NE(GameServices::GetService<BrannicGames::Analytics::IAnalytics>(), nullptr);
  EXPECT_TRUE(initialized.IsCompleted()) << "the steps after the check still ran";
}

TEST_F(StartupTest, AFailingDatabaseStepStopsTheSequenceBeforeAnyProgress) {
  // A file where the data folder should be: the save file cannot be created.
  const auto blocked = data_.Path() / "not-a-folder";
  std::ofstream(blocked) << "x";
  Engine::StoragePaths::SetPersistentDataPath(blocked);
  AddStartupObject();
  EXPECT_FALSE(StepUntilInitialized(900));
  EXPECT_NE(GameServices::GetService<BrannicGames::Firebase::IRemoteConfig>(), nullptr);
  EXPECT_EQ(GameServices::GetService<BrannicGames::Database::IDatabaseProvider>(), nullptr);
  EXPECT_TRUE(progress.empty());
  EXPECT_FALSE(GameServices::IsInitialized());
  EXPECT_GE(log->Count(Engine::LogType::Exception) + log->Count(Engine::LogType::Error), 1u);
}

// A start-up object destroyed while its sequence waits (a content check builds and drops it)
// ends the sequence there instead of resuming on a component that is gone.
TEST_F(StartupTest, AStartupObjectDestroyedMidwayEndsTheSequence) {
  auto* startup = AddStartupObject();
  host.StepFrames(2);
  Engine::Object::Destroy(&startup->gameObject());
  host.StepFrames(900);
  EXPECT_FALSE(GameServices::IsInitialized());
}

TEST_F(StartupTest, ASecondStartupComponentChangesNothingDuringOrAfterTheSequence) {
  AddStartupObject();
  host.StepFrame();
  // While the first sequence runs: a second one would register every service twice.
  AddStartupObject();
  ASSERT_TRUE(StepUntilInitialized());
  auto shop = GameServices::GetService<BrannicGames::Shop::IShop>();
  AddStartupObject();
  host.StepFrames(5);
  EXPECT_EQ(GameServices::GetService<BrannicGames::Shop::IShop>(), shop);
  EXPECT_THAT(progress, ::testing::ElementsAre(0.3f, 0.6f, 0.8f, 0.9f, 1.0f));
  EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u);
}

}  // namespace
}  // namespace Vantorel::Testing
