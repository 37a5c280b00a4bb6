// The whole game as a player meets it, headless, on a fresh data folder: the boot scene and the
// real start-up, the shipped screens and content, and every step taken by tapping the buttons on
// screen through the engine's input (and the back key as the device sends it). Then the same
// folder is started again, as a player reopening the app. Frames are stepped on the host's
// manual clock; nothing plays by itself here (autoplay stays off).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_core/build_setup/AutoPlay.hpp"
#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "economy/credits/ICredits.hpp"
#include "economy/player_level/IPlayerLevelService.hpp"
#include "meta_view/back_key/IHubCurrentPanel.hpp"
#include "meta_view/loading/LoadingView.hpp"
#include "meta_view/saga/StageSelectionButtonView.hpp"
#include "meta_view/startup/IConsentAccess.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/input/EventSystem.hpp"
#include "platform/input/KeyCode.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/Screen.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "services/currency/StaticFileHostSettings.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "stages/progression/IChapterService.hpp"
#include "stages/run/ISummonService.hpp"
#include "stages/speed/IGameSpeedService.hpp"
#include "stages/run/StageConfig.hpp"
#include "stages/run/StageRewardsRemoteConfigs.hpp"
#include "services/remote_config/IRemoteConfig.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/input/ScreenTaps.hpp"
#include "tests/support/startup/FreshAppRun.hpp"

namespace Vantorel::Testing {
namespace {

using BrannicGames::ScreenFlow::IScreenFlowController;
using ServiceLocator::GameServices;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// A stage is a few rooms of summoning and fighting; generous, the fights are decided long before.
constexpr int kStageFrames = 30000;
constexpr const char* kSoftCurrency = "SoftCurrency";
constexpr const char* kFirstChapter = "Chapter_01";
constexpr const char* kFirstStage = "Stage_01";

class WholeGame : public ::testing::Test {
 protected:
  WholeGame() {
    AutoPlay::SetEnabled(false);
    Engine::Screen::SetResolution(kWidth, kHeight);
    previousDataPath_ = Engine::StoragePaths::PersistentDataPath();
    Engine::StoragePaths::SetPersistentDataPath(data_.Path());
    // Nothing listens there: the rate fetches fail at once instead of reaching the network.
    BrannicGames::Currency::StaticFileHostSettings::SetBaseUrl("http://127.0.0.1:9");
  }
  ~WholeGame() override {
    launch_.reset();
    ResetAppStatics();
    BrannicGames::Currency::StaticFileHostSettings::SetBaseUrl("");
    Engine::StoragePaths::SetPersistentDataPath(previousDataPath_);
    Engine::Screen::Reset();
  }

  // One run of the app: its own service locator and engine over the shared data folder.
  struct Launch {
    Launch() : taps(host) {}
    ScopedGameServices services;  // first: it outlives the engine's objects
    EngineHost host;
    ScreenTaps taps;
  };

  void StartGame() {
    ResetAppStatics();
    launch_.emplace();
    Host().Scenes().LoadSceneAsync("Scenes/Boot").Forget();
    Host().StepFrame();
  }
  // Quits once the screens are settled (a transition cut off midway leaves suspended tasks),
  // tearing the engine down as the process's end would.
  void QuitGame() {
    Host().StepUntil([&] { return !Flow() || !Flow()->IsInTransition(); }, 600);
    Host().StepFrames(30);
    launch_.reset();
  }

  EngineHost& Host() { return launch_->host; }
  ScreenTaps& Taps() { return launch_->taps; }
  static std::shared_ptr<IScreenFlowController> Flow() { return GameServices::GetService<IScreenFlowController>(); }
  static double SoftCurrency() { return GameServices::GetService<BrannicGames::ICredits>()->GetCreditValue(kSoftCurrency); }

  static bool Settled() { return Flow() && !Flow()->IsInTransition(); }
  static bool TopPopupIs(const char* popup) { return Settled() && Flow()->GetTopPopupName() == popup; }
  static bool OnScreenWithoutPopups(const char* screen) {
    return Settled() && Flow()->GetCurrentScreenName() == screen && Flow()->GetPopupCount() == 0;
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 1200) { return Host().StepUntil(done, maxFrames) >= 0; }

  // After half a second: the back key ignores presses within its cool-down (0.3 s of real time)
  // after the last one, as a double press would be.
  void PressBackKey() {
    Host().StepFrames(30);
    Host().Events().KeyDown(Engine::KeyCode::Escape);
    Host().StepFrame();
    Host().Events().KeyUp(Engine::KeyCode::Escape);
    Host().StepFrame();
  }

  // The balance the hub's top bar shows, as a number (grouped digits allowed).
  double ShownSoftCurrency() {
    Engine::GameObject* value = Taps().Find("SoftCurrencyBalance/Value/Text");
    if (!value || !value->GetComponent<Engine::Text>()) return std::nan("");
    std::string digits;
    for (char c : value->GetComponent<Engine::Text>()->text())
      if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? std::nan("") : std::stod(digits);
  }

  // Plays the open stage as a player: in each room the first offered card is tapped until the
  // summons are spent, then the fight is started with its button; the stage victory popup's
  // continue button ends it. Counts the cards tapped; false on a defeat or when time runs out.
  bool PlayStageByTaps() {
    auto states = GameServices::GetService<GameStatesService<GameStateNames>>();
    auto summons = GameServices::GetService<ISummonService>();
    for (int frame = 0; frame < kStageFrames; ++frame) {
      if (TopPopupIs("StageDefeatPopup")) return false;
      if (TopPopupIs("StageVictoryPopup") && Taps().IsTappable("StageVictoryPopup/Panel/Continue")) {
        return Taps().TapWhenReady("StageVictoryPopup/Panel/Continue");
      }
      const GameStateNames state = states->CurrentState();
      if (state == GameStateNames::PlayerSummonPreparation && Settled() && summons->HasSummonsLeft() &&
          !summons->IsTryingToSummonUnit() && Taps().IsTappable("ChooseUnits/Card0")) {
        Taps().Tap(*Taps().Find("ChooseUnits/Card0"));
        ++cardsTapped;
        Host().StepUntil([&] { return !summons->IsTryingToSummonUnit(); }, 240);
        continue;
      }
      if (state == GameStateNames::PlayerGridPreparation && Settled() && Taps().IsTappable("FightReady/StartFight")) {
        Taps().Tap(*Taps().Find("FightReady/StartFight"));
        ++fightsStarted;
        continue;
      }
      Host().StepFrame();
    }
    return false;
  }

  // Back in the hub: closes each feedback popup the hub opens, by its close button, until the
  // hub has stayed without popups for two seconds. The popups seen, in order.
  std::vector<std::string> CloseHubFeedbacks() {
    std::vector<std::string> seen;
    int quietFrames = 0;
    for (int frame = 0; frame < 6000 && quietFrames < 120; ++frame) {
      if (TopPopupIs("GenericRewardPopup") && Taps().IsTappable("GenericRewardCanvas/Panel/CloseButton")) {
        seen.push_back("GenericRewardPopup");
        Taps().TapWhenReady("GenericRewardCanvas/Panel/CloseButton");
        quietFrames = 0;
        continue;
      }
      if (TopPopupIs("PlayerLevelUpPopup") && Taps().IsTappable("PlayerLevelUpCanvas/Panel/CloseButton")) {
        seen.push_back("PlayerLevelUpPopup");
        Taps().TapWhenReady("PlayerLevelUpCanvas/Panel/CloseButton");
        quietFrames = 0;
        continue;
      }
      quietFrames = OnScreenWithoutPopups("HubScreen") ? quietFrames + 1 : 0;
      Host().StepFrame();
    }
    return seen;
  }

  // The stage list's button of the stage, once the list is built.
  Engine::GameObject* StageButton(const std::string& stageId) {
    for (auto* view : Host().Scenes().FindObjectsOfType<View::HUB::StageSelectionButtonView>()) {
      if (view->gameObject().name().find(stageId) != std::string::npos && view->GetButton()) {
        return &view->GetButton()->gameObject();
      }
    }
    return nullptr;
  }

  static std::optional<std::string> HubPanel() { return GameServices::GetService<IHubCurrentPanel>()->GetCurrentScreen(); }

  Engine::ScopedLogCapture log;
  int cardsTapped = 0;
  int fightsStarted = 0;

 private:
  TempFolder data_;
  std::filesystem::path previousDataPath_;
  std::optional<Launch> launch_;
};

TEST_F(WholeGame, AFreshInstallPlaysThroughTheFirstTimeBattleAndAStageAndARestartKeepsEverything) {
  // --- Start-up: the progress text follows each step of the sequence.
  StartGame();
  std::vector<std::string> progressTexts;
  auto* progressText = Taps().Find("StartupView/Progress Text");
  ASSERT_TRUE(progressText);
  progressTexts.push_back(progressText->GetComponent<Engine::Text>()->text());
  auto progressSeen = GameServices::OnInitializationUpdated.Add(
      [&](float) { progressTexts.push_back(progressText->GetComponent<Engine::Text>()->text()); });
  ASSERT_TRUE(StepUntil([] { return GameServices::IsInitialized(); }));
  GameServices::OnInitializationUpdated.Remove(progressSeen);
  EXPECT_THAT(progressTexts, ::testing::ElementsAre("0%", "30%", "60%", "80%", "90%", "100%"));

  // --- The consent popup asks; the player agrees.
  ASSERT_TRUE(StepUntil([] { return TopPopupIs("PrivacyPolicyGDPR"); }, 600));
  ASSERT_TRUE(Taps().TapWhenReady("PrivacyPolicyGDPR/Panel/AgreeButton"));

  // --- The first-time battle opens with its slideshow: two slides on, then play.
  ASSERT_TRUE(StepUntil([] { return TopPopupIs("FTUESlideshowPopup"); }, 1200)) << Flow()->GetCurrentScreenName();
  EXPECT_EQ(Flow()->GetCurrentScreenName(), "GameplayScreen");
  ASSERT_TRUE(Taps().TapWhenReady("FTUESlideshowPopup/NextButton"));
  ASSERT_TRUE(Taps().TapWhenReady("FTUESlideshowPopup/NextButton"));
  ASSERT_TRUE(Taps().TapWhenReady("FTUESlideshowPopup/PlayButton"));
  ASSERT_TRUE(StepUntil([] { return Settled() && Flow()->GetTopPopupName() != "FTUESlideshowPopup"; }, 600));
  EXPECT_TRUE(FTUEHelper::IsFTUESlideshowOver());

  // --- The first-time stage, summoned by taps and fought to victory.
  auto level = GameServices::GetService<Mvp::PlayerLevel::IPlayerLevelService>();
  const int levelBefore = level->CurrentLevel().ZeroBasedValue();
  ASSERT_TRUE(PlayStageByTaps()) << ::testing::PrintToString(log->Messages(Engine::LogType::Error));
  EXPECT_GE(cardsTapped, 1);
  EXPECT_GE(fightsStarted, 1);

  // --- The hub, with the stage's reward popup and, after a level-up, its popup.
  ASSERT_TRUE(StepUntil([] { return Settled() && Flow()->GetCurrentScreenName() == "HubScreen"; }, 1200));
  const auto feedbacks = CloseHubFeedbacks();
  EXPECT_THAT(feedbacks, ::testing::Contains("GenericRewardPopup"));
  const bool leveledUp = level->CurrentLevel().ZeroBasedValue() > levelBefore;
  EXPECT_EQ(std::count(feedbacks.begin(), feedbacks.end(), "PlayerLevelUpPopup") > 0, leveledUp);
  EXPECT_TRUE(FTUEHelper::IsFTUECompleted());
  ASSERT_TRUE(OnScreenWithoutPopups("HubScreen"));
  const double balanceBefore = SoftCurrency();
  EXPECT_EQ(ShownSoftCurrency(), balanceBefore);

  // --- Settings open from the top bar; the back key closes them.
  ASSERT_TRUE(Taps().TapWhenReady("TopBar/SettingsButton"));
  ASSERT_TRUE(StepUntil([] { return TopPopupIs("SettingsPopup"); }, 600));
  PressBackKey();
  ASSERT_TRUE(StepUntil([] { return OnScreenWithoutPopups("HubScreen"); }, 600));

  // --- The stage list, left by the back key and opened again by the play button.
  ASSERT_TRUE(Taps().TapWhenReady("BottomBar/StagesButton"));
  ASSERT_TRUE(StepUntil([&] { return HubPanel() == "StageSelectScreen" && StageButton(kFirstStage) && Settled(); }, 600));
  PressBackKey();
  ASSERT_TRUE(StepUntil([&] { return HubPanel() == "HubScreen" && Settled(); }, 600))
      << HubPanel().value_or("none") << " popups " << Flow()->GetPopupCount() << " top " << Flow()->GetTopPopupName().value_or("")
      << ::testing::PrintToString(log->Messages(Engine::LogType::Error));
  ASSERT_TRUE(Taps().TapWhenReady("MiddleBar/PlayButton"));
  ASSERT_TRUE(StepUntil([&] { return HubPanel() == "StageSelectScreen" && StageButton(kFirstStage) && Settled(); }, 600));
  Host().StepFrames(10);  // the list scrolls to the stage to play

  // --- The first stage of the first chapter: between the screens the loading view fades in.
  bool loadingShown = false;
  Engine::GameObject* stageButton = StageButton(kFirstStage);
  ASSERT_TRUE(stageButton->GetComponent<Engine::Button>()->IsInteractable());
  Taps().Tap(*stageButton);
  ASSERT_TRUE(StepUntil(
      [&] {
        if (!Host().Scenes().FindObjectsOfType<View::Loading::LoadingView>().empty()) loadingShown = true;
        return Settled() && Flow()->GetCurrentScreenName() == "GameplayScreen";
      },
      1200));
  EXPECT_TRUE(loadingShown);

  // --- In the battle the back key pauses; resume goes on.
  auto states = GameServices::GetService<GameStatesService<GameStateNames>>();
  ASSERT_TRUE(StepUntil([&] { return states->CurrentState() == GameStateNames::PlayerSummonPreparation && TopPopupIs("SummonUnitPopup"); },
                        1200));
  PressBackKey();
  auto speed = GameServices::GetService<IGameSpeedService>();
  // The popup pauses the game once its scene has come up.
  ASSERT_TRUE(StepUntil([&] { return TopPopupIs("PausePopup") && speed->IsPaused(); }, 600));
  ASSERT_TRUE(Taps().TapWhenReady("Panel/Resume"));
  ASSERT_TRUE(StepUntil([] { return Settled() && Flow()->GetTopPopupName() != "PausePopup"; }, 600));
  EXPECT_FALSE(speed->IsPaused());

  cardsTapped = 0;
  ASSERT_TRUE(PlayStageByTaps()) << ::testing::PrintToString(log->Messages(Engine::LogType::Error));
  EXPECT_GE(cardsTapped, 1);

  // --- Back in the hub, the stage's rewards are paid: its recurring reward scaled by the factor
  // of its last room (a won stage completed them all), and the chest of a first win.
  ASSERT_TRUE(StepUntil([] { return Settled() && Flow()->GetCurrentScreenName() == "HubScreen"; }, 1200));
  CloseHubFeedbacks();
  StageRewardsRemoteConfig rewards;
  ASSERT_TRUE(GameServices::GetService<IStageService>()->TryGetStageRewardsConfig(kFirstStage, rewards));
  const auto configs = GameServices::GetService<BrannicGames::Firebase::IRemoteConfig>()
                           ->GetValue<StageRewardsRemoteConfigs>(StageRewardsRemoteConfigs::Key)
                           .value_or(StageRewardsRemoteConfigs{});
  const auto& factors = rewards.RoomCompletionRewardPercentagesOverride.empty() ? configs.RoomCompletionRewardPercentages
                                                                                : rewards.RoomCompletionRewardPercentagesOverride;
  auto chapters = GameServices::GetService<IChapterService>();
  const auto stage = chapters->GetStageConfigFromChapter(kFirstChapter, kFirstStage);
  ASSERT_TRUE(stage && stage->config && !stage->config->Rooms().empty());
  const size_t lastRoom = stage->config->Rooms().size() - 1;
  ASSERT_LT(lastRoom, factors.size());
  double stageSoftCurrency = 0;
  auto addSoftCurrency = [&](const IReward* reward, double factor) {
    if (!reward) return;
    for (const auto& credit : reward->CreditsToAdd())
      if (credit.Name() == kSoftCurrency) stageSoftCurrency += std::floor(credit.Amount() * factor + 0.05);
  };
  addSoftCurrency(rewards.RecurringStageReward.get(), factors[lastRoom]);
  addSoftCurrency(rewards.StageChestReward.get(), 1.0);
  ASSERT_GT(stageSoftCurrency, 0) << "the first stage pays soft currency";
  const double balanceAfter = SoftCurrency();
  EXPECT_EQ(balanceAfter, balanceBefore + stageSoftCurrency);
  // The run brought the player back to the stage list; the back key leads to the hub's own panel.
  if (HubPanel() == "StageSelectScreen") {
    PressBackKey();
    ASSERT_TRUE(StepUntil([&] { return HubPanel() == "HubScreen" && Settled(); }, 600));
  }
  EXPECT_EQ(ShownSoftCurrency(), balanceAfter);
  EXPECT_EQ(chapters->GetStageState(kFirstChapter, kFirstStage), ProgressionSystem::ProgressionState::Complete);
  const std::string nextStage = chapters->GetCurrentChapterNextStageId();
  const int levelAfter = level->CurrentLevel().ZeroBasedValue();
  EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u) << ::testing::PrintToString(log->Messages(Engine::LogType::Exception));
  QuitGame();

  // --- A restart on the same folder: straight to the hub, nothing asked again, nothing lost.
  StartGame();
  bool askedAgain = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (Flow() && (Flow()->GetTopPopupName() == "PrivacyPolicyGDPR" || Flow()->GetTopPopupName() == "FTUESlideshowPopup"))
          askedAgain = true;
        return GameServices::IsInitialized() && OnScreenWithoutPopups("HubScreen");
      },
      2400));
  Host().StepFrames(120);
  EXPECT_FALSE(askedAgain);
  EXPECT_TRUE(OnScreenWithoutPopups("HubScreen"));
  EXPECT_EQ(SoftCurrency(), balanceAfter);
  EXPECT_EQ(ShownSoftCurrency(), balanceAfter);
  chapters = GameServices::GetService<IChapterService>();
  EXPECT_EQ(chapters->GetStageState(kFirstChapter, kFirstStage), ProgressionSystem::ProgressionState::Complete);
  EXPECT_EQ(chapters->GetCurrentChapterNextStageId(), nextStage);
  EXPECT_EQ(GameServices::GetService<Mvp::PlayerLevel::IPlayerLevelService>()->CurrentLevel().ZeroBasedValue(), levelAfter);
  auto consent = GameServices::GetService<IConsentAccess>()->GetConsent();
  ASSERT_TRUE(StepUntil([&] { return consent.IsCompleted(); }, 60));
  EXPECT_EQ(consent.GetResult(), ConsentAnswer::Agreed);
  EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u) << ::testing::PrintToString(log->Messages(Engine::LogType::Exception));
  QuitGame();
}

}  // namespace
}  // namespace Vantorel::Testing
