// The battle screen's controls as a touch player uses them, in the whole game on a fresh data
// folder: the boot scene and the real start-up, the shipped screens, every step a tap at screen
// pixels through the engine's input. The summon popup shows the cards drawn and one lit pip per
// summon left; the pause button opens the pause popup, which stops the game's time; resume lets
// the fight go on, and leaving ends the run and returns to the hub during the first-time flow and
// to the stage list after it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app_core/build_setup/AutoPlay.hpp"
#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/back_key/IHubCurrentPanel.hpp"
#include "meta_view/saga/StageSelectionButtonView.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/render/Screen.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "services/currency/StaticFileHostSettings.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "stages/run/ISummonService.hpp"
#include "stages/speed/IGameSpeedService.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/input/ScreenTaps.hpp"
#include "tests/support/startup/FreshAppRun.hpp"

namespace Vantorel::Testing {
namespace {

using BrannicGames::ScreenFlow::IScreenFlowController;
using ServiceLocator::GameServices;

constexpr const char* kPauseButton = "GameplayHud/PauseButton";

class BattleJourney : public ::testing::Test {
 protected:
  BattleJourney() {
    AutoPlay::SetEnabled(false);
    Engine::Screen::SetResolution(540, 960);
    previousDataPath_ = Engine::StoragePaths::PersistentDataPath();
    Engine::StoragePaths::SetPersistentDataPath(data_.Path());
    // Nothing listens there: the rate fetches fail at once instead of reaching the network.
    BrannicGames::Currency::StaticFileHostSettings::SetBaseUrl("http://127.0.0.1:9");
    ResetAppStatics();
    launch_.emplace();
    Host().Scenes().LoadSceneAsync("Scenes/Boot").Forget();
    Host().StepFrame();
  }
  ~BattleJourney() override {
    Host().StepUntil([&] { return !Flow() || !Flow()->IsInTransition(); }, 600);
    launch_.reset();
    ResetAppStatics();
    BrannicGames::Currency::StaticFileHostSettings::SetBaseUrl("");
    Engine::StoragePaths::SetPersistentDataPath(previousDataPath_);
    Engine::Screen::Reset();
  }

  struct Launch {
    Launch() : taps(host) {}
    ScopedGameServices services;  // first: it outlives the engine's objects
    EngineHost host;
    ScreenTaps taps;
  };

  EngineHost& Host() { return launch_->host; }
  ScreenTaps& Taps() { return launch_->taps; }
  static std::shared_ptr<IScreenFlowController> Flow() { return GameServices::GetService<IScreenFlowController>(); }
  static std::shared_ptr<GameStatesService<GameStateNames>> States() {
    return GameServices::GetService<GameStatesService<GameStateNames>>();
  }
  static std::shared_ptr<IGameSpeedService> Speed() { return GameServices::GetService<IGameSpeedService>(); }
  static bool Settled() { return Flow() && !Flow()->IsInTransition(); }
  static bool TopPopupIs(const char* popup) { return Settled() && Flow()->GetTopPopupName() == popup; }
  static std::optional<std::string> HubPanel() { return GameServices::GetService<IHubCurrentPanel>()->GetCurrentScreen(); }
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 1200) { return Host().StepUntil(done, maxFrames) >= 0; }
  bool InState(GameStateNames state) { return States() && States()->CurrentState() == state; }

  // Consent agreed and the slideshow played through: the first-time battle's first room.
  void PlayUpToTheFirstTimeBattle() {
    ASSERT_TRUE(StepUntil([] { return TopPopupIs("PrivacyPolicyGDPR"); }, 1800));
    ASSERT_TRUE(Taps().TapWhenReady("PrivacyPolicyGDPR/Panel/AgreeButton"));
    ASSERT_TRUE(StepUntil([] { return TopPopupIs("FTUESlideshowPopup"); }, 1200));
    ASSERT_TRUE(Taps().TapWhenReady("FTUESlideshowPopup/NextButton"));
    ASSERT_TRUE(Taps().TapWhenReady("FTUESlideshowPopup/NextButton"));
    ASSERT_TRUE(Taps().TapWhenReady("FTUESlideshowPopup/PlayButton"));
    ASSERT_TRUE(StepUntil([&] { return InState(GameStateNames::PlayerSummonPreparation) && TopPopupIs("SummonUnitPopup"); }));
  }

  // The pause button, tapped; true once its popup is up and the game's time stands still.
  bool TapPause() {
    if (!Taps().TapWhenReady(kPauseButton)) return false;
    return StepUntil([] { return TopPopupIs("PausePopup") && Speed()->IsPaused(); }, 600);
  }

  // Summons by tapping the first offered card until the room's summons are spent, then taps the
  // fight button; true once the fight runs.
  bool SummonAndFight() {
    auto summons = GameServices::GetService<ISummonService>();
    for (int guard = 0; guard < 20 && summons->HasSummonsLeft(); ++guard) {
      if (!Taps().TapWhenReady("ChooseUnits/Card0", 600)) return false;
      Host().StepUntil([&] { return !summons->IsTryingToSummonUnit(); }, 240);
    }
    if (!StepUntil([&] { return InState(GameStateNames::PlayerGridPreparation); }, 600)) return false;
    if (!Taps().TapWhenReady("FightReady/StartFight")) return false;
    return StepUntil([&] { return InState(GameStateNames::Combat); }, 120);
  }

  Engine::GameObject* StageButton(const std::string& stageId) {
    for (auto* view : Host().Scenes().FindObjectsOfType<View::HUB::StageSelectionButtonView>()) {
      if (view->gameObject().name().find(stageId) != std::string::npos && view->GetButton()) {
        return &view->GetButton()->gameObject();
      }
    }
    return nullptr;
  }

  // The summon pips that are lit, as the screen shows them.
  int LitPips() {
    int lit = 0;
    for (auto* image : Host().Scenes().FindObjectsOfType<Engine::Image>()) {
      if (image->gameObject().name() == "Lit" && image->enabled() && image->gameObject().activeInHierarchy()) ++lit;
    }
    return lit;
  }

  Engine::ScopedLogCapture log;

 private:
  TempFolder data_;
  std::filesystem::path previousDataPath_;
  std::optional<Launch> launch_;
};

TEST_F(BattleJourney, ThePauseButtonPausesResumeGoesOnAndLeavingEndsTheRun) {
  PlayUpToTheFirstTimeBattle();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(Taps().Find(kPauseButton)) << "the battle screen shows a pause button";

  // --- Paused during the summons; resume gives the summon popup back with the game running.
  ASSERT_TRUE(TapPause());
  ASSERT_TRUE(Taps().TapWhenReady("Panel/Resume"));
  ASSERT_TRUE(StepUntil([] { return TopPopupIs("SummonUnitPopup"); }, 600));
  EXPECT_FALSE(Speed()->IsPaused());

  // --- Paused in the fight: nothing moves on until resume, then the fight is decided.
  ASSERT_TRUE(SummonAndFight());
  Host().StepFrames(30);
  ASSERT_TRUE(TapPause());
  Host().StepFrames(600);
  EXPECT_TRUE(InState(GameStateNames::Combat)) << "ten seconds of pause decide nothing";
  ASSERT_TRUE(Taps().TapWhenReady("Panel/Resume"));
  ASSERT_TRUE(StepUntil([&] { return !Speed()->IsPaused(); }, 600));
  ASSERT_TRUE(StepUntil([&] { return !InState(GameStateNames::Combat); }, 20000)) << "the fight goes on after resume";
  // The won room's moment cannot be paused, and the button looks it.
  Host().StepFrames(2);
  ASSERT_TRUE(InState(GameStateNames::RoomVictory));
  EXPECT_FALSE(Taps().IsTappable(kPauseButton));
  EXPECT_LT(Taps().Find(kPauseButton)->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);

  // --- The next room: leaving the stage during the first-time flow leads to the hub, the run
  // ended and the game's time running again.
  ASSERT_TRUE(StepUntil([&] { return InState(GameStateNames::PlayerSummonPreparation) && TopPopupIs("SummonUnitPopup"); }, 1800));
  ASSERT_TRUE(TapPause());
  ASSERT_TRUE(Taps().TapWhenReady("Panel/Home"));
  ASSERT_TRUE(StepUntil([] { return Settled() && Flow()->GetCurrentScreenName() == "HubScreen"; }, 1800));
  EXPECT_FALSE(Speed()->IsPaused());
  EXPECT_EQ(States()->CurrentState(), static_cast<GameStateNames>(0)) << "the run is over";

  // --- After the first-time flow, leaving a stage leads back to the stage list.
  ASSERT_TRUE(StepUntil([] { return FTUEHelper::IsFTUECompleted() && Settled(); }, 600));
  ASSERT_TRUE(StepUntil(
      [&] {
        // The hub may first show what the run earned; its popups are closed as a player would.
        if (TopPopupIs("GenericRewardPopup")) Taps().TapWhenReady("GenericRewardCanvas/Panel/CloseButton");
        if (TopPopupIs("PlayerLevelUpPopup")) Taps().TapWhenReady("PlayerLevelUpCanvas/Panel/CloseButton");
        return Settled() && Flow()->GetPopupCount() == 0 && Taps().IsTappable("MiddleBar/PlayButton");
      },
      3000));
  ASSERT_TRUE(Taps().TapWhenReady("MiddleBar/PlayButton"));
  ASSERT_TRUE(StepUntil([&] { return HubPanel() == "StageSelectScreen" && StageButton("Stage_01") && Settled(); }, 600));
  Host().StepFrames(10);
  Taps().Tap(*StageButton("Stage_01"));
  ASSERT_TRUE(StepUntil([&] { return InState(GameStateNames::PlayerSummonPreparation) && TopPopupIs("SummonUnitPopup"); }, 1800));
  ASSERT_TRUE(TapPause());
  ASSERT_TRUE(Taps().TapWhenReady("Panel/Home"));
  ASSERT_TRUE(StepUntil([&] { return Settled() && Flow()->GetCurrentScreenName() == "HubScreen" && HubPanel() == "StageSelectScreen"; },
                        1800))
      << Flow()->GetCurrentScreenName() << " / " << HubPanel().value_or("no panel");
  EXPECT_FALSE(Speed()->IsPaused());
  EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u) << ::testing::PrintToString(log->Messages(Engine::LogType::Exception));
}

TEST_F(BattleJourney, TheFirstTimeSummonShowsOnlyTheCardsDrawnAndItsPipsGoOut) {
  PlayUpToTheFirstTimeBattle();
  ASSERT_FALSE(HasFatalFailure());
  auto summons = GameServices::GetService<ISummonService>();
  const int drawn = summons->GetSummonDrawSizeForCurrentRoom();
  const int granted = summons->RemainingSummonsCount();
  ASSERT_GE(granted, 2);
  ASSERT_LT(drawn, 3) << "the first-time room draws fewer cards than the popup has faces";
  ASSERT_TRUE(StepUntil([&] { return Taps().IsTappable("ChooseUnits/Card0"); }, 600));
  Host().StepFrames(10);
  for (int face = 0; face < 3; ++face) {
    EXPECT_EQ(Taps().Find("ChooseUnits/Card" + std::to_string(face)) != nullptr, face < drawn) << "card face " << face;
  }
  EXPECT_EQ(LitPips(), granted);

  for (int spent = 1; spent <= granted; ++spent) {
    ASSERT_TRUE(Taps().TapWhenReady("ChooseUnits/Card0", 600));
    Host().StepUntil([&] { return !summons->IsTryingToSummonUnit(); }, 240);
    Host().StepFrames(5);
    if (spent < granted) {
      EXPECT_EQ(LitPips(), granted - spent) << "after summon " << spent;
    }
  }
  EXPECT_TRUE(StepUntil([&] { return InState(GameStateNames::PlayerGridPreparation); }, 600));
}

}  // namespace
}  // namespace Vantorel::Testing
