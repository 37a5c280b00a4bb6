// The back key's root action: what one press does on each screen, in the hub and in the battle.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/back_key/CoreBackKey.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "tests/meta_view/screens_support/RoomStates.hpp"
#include "tests/meta_view/screens_support/ScreenStackFake.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"

namespace Vantorel::Testing::MetaScreens {
namespace {

using BrannicGames::ScreenFlow::IScreenFlowController;
using ServiceLocator::GameServices;
using View::CoreBackKey::CoreBackKey;

// Runs CoreBackKey against fakes of the screen flow, the hub panels and the game states. The fakes
// note the calls made on them, and the tests compare what Press returns with the calls they
// expect.
class BackKey : public ::testing::Test {
 protected:
  BackKey() {
    GameServices::RegisterService<IScreenFlowController>(flow);
    GameServices::RegisterService<IHubSubScreensController>(hub);
    // The same object serves both hub interfaces, so a panel change made through one shows through
    // the other.
    GameServices::RegisterService<IHubCurrentPanel>(hub);
    GameServices::RegisterService<GameStatesService<GameStateNames>>(states);
    GameServices::SetInitialized();
    // Start-up puts the policy at the bottom of the back-key stack.
    flow->PushBackButtonAction(BackKeyAction::Function(&CoreBackKey::BackButtonPressed));
  }

  // A press that failed would have left an unhandled task error in the log.
  void TearDown() override {
    EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
  }

  void SetState(GameStateNames state) {
    auto change = states->SetState(state);
    host.StepUntil([&] { return change.IsCompleted(); }, 10);
    // This covers a change that did not complete within the limit as well as one that failed. A
    // failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
    ASSERT_TRUE(change.IsCompletedSuccessfully());
  }
  // One press of the device's back key, and a frame for what it started.
  std::vector<std::string> Press() {
    // Old entries are dropped first, so the result holds this press alone.
    flow->calls.clear();
    hub->calls.clear();
    flow->CallBackKeyAction();
    host.StepFrame();
    // The screen flow's calls are placed before the hub's, whatever order they happened in.
    std::vector<std::string> calls = flow->calls;
    calls.insert(calls.end(), hub->calls.begin(), hub->calls.end());
    return calls;
  }

  // Members are destroyed in reverse order, so the service scope, declared first, outlives the
  // host, the log capture and the fakes.
  ScopedGameServices services;
  EngineHost host;
  Engine::ScopedLogCapture log;
  std::shared_ptr<ScreenStackFake> flow = std::make_shared<ScreenStackFake>();
  std::shared_ptr<HubPanelsFake> hub = std::make_shared<HubPanelsFake>();
  std::shared_ptr<GameStatesService<GameStateNames>> states = MakeGameplayStates();
};

using Calls = std::vector<std::string>;

// One press undoes one layer: the popup closes while the panel behind it stays, the next press
// leaves the panel, and the third finds nothing to undo.
TEST_F(BackKey, InTheHubClosesSettingsThenLeavesTheStageListThenDoesNothing) {
  hub->currentPanel = "StageSelectScreen";
  flow->popups = {"SettingsPopup"};

  EXPECT_EQ(Press(), Calls{"pop popup"});
  EXPECT_TRUE(flow->popups.empty());
  EXPECT_EQ(hub->currentPanel, "StageSelectScreen");

  EXPECT_EQ(Press(), Calls{"panel HubScreen"});
  EXPECT_EQ(hub->currentPanel, "HubScreen");

  EXPECT_EQ(Press(), Calls{});
  EXPECT_EQ(flow->currentScreen, "HubScreen");
}

TEST_F(BackKey, InTheHubEverySecondaryPanelReturnsToTheHubsOwnPanelAndNoPanelMeansNothing) {
  struct Case {
    std::optional<std::string> panel;
    Calls expected;
  };
  // HubScreen is already the main panel, and a missing panel and an empty name both count as no
  // panel, so these three expect no call.
  const std::vector<Case> cases = {
      {"CardInventoryScreen", {"panel HubScreen"}}, {"UnitsGachaScreen", {"panel HubScreen"}},
      {"StoreScreen", {"panel HubScreen"}},         {"PlayerBaseScreen", {"panel HubScreen"}},
      {"StageSelectScreen", {"panel HubScreen"}},   {"HubScreen", {}},
      {std::nullopt, {}},                           {"", {}},
  };
  for (const Case& c : cases) {
    hub->currentPanel = c.panel;
    EXPECT_EQ(Press(), c.expected) << c.panel.value_or("(none)");
  }
}

TEST_F(BackKey, InTheBattlePausesOnlyWhereTheStateAllowsItAndNeverOverTheSlideshowOrAnEndPopup) {
  flow->currentScreen = "GameplayScreen";
  struct Case {
    GameStateNames state;
    std::vector<std::string> popups;
    Calls expected;
  };
  const Calls pause = {"push popup PausePopup"};
  // An open popup does not block pausing as such: over SummonUnitPopup the pause still opens. The
  // slideshow blocks it even when another popup follows it in the list, and an open PausePopup
  // prevents a second one.
  const std::vector<Case> cases = {
      {GameStateNames::PlayerSummonPreparation, {}, pause},
      {GameStateNames::PlayerSummonPreparation, {"SummonUnitPopup"}, pause},
      {GameStateNames::PlayerGridPreparation, {}, pause},
      {GameStateNames::Combat, {}, pause},
      {GameStateNames::PlayerSummonPreparation, {"FTUESlideshowPopup"}, {}},
      {GameStateNames::PlayerSummonPreparation, {"FTUESlideshowPopup", "SummonUnitPopup"}, {}},
      {GameStateNames::Combat, {"RoomVictoryPopup"}, {}},
      {GameStateNames::Combat, {"StageVictoryPopup"}, {}},
      {GameStateNames::Combat, {"StageDefeatPopup"}, {}},
      {GameStateNames::PlayerGridPreparation, {"PausePopup"}, {}},
      {GameStateNames::RoomSetup, {}, {}},
      {GameStateNames::RoomVictory, {}, {}},
      {GameStateNames::StageDefeat, {}, {}},
      // Not a room state: it says nothing about pausing.
      {GameStateNames::StageSetup, {}, {}},
  };
  for (const Case& c : cases) {
    // The popups are set after the state has changed, so the list is exactly the case's own when
    // the key is pressed.
    SetState(c.state);
    flow->popups = c.popups;
    EXPECT_EQ(Press(), c.expected) << Engine::EnumToString(c.state) << " with " << c.popups.size() << " popups";
  }
}

TEST_F(BackKey, InTheBattleDoesNothingBeforeAnyStateOrOnceCombatHasAnEmptyTeam) {
  flow->currentScreen = "GameplayScreen";
  EXPECT_EQ(Press(), Calls{});

  SetState(GameStateNames::Combat);
  std::shared_ptr<IGameState> combat;
  // The assertion guards the cast below, which is unchecked and relies on the Combat state being a
  // RoomStateFake.
  ASSERT_TRUE(states->TryGetGameState(GameStateNames::Combat, combat));
  // What combat reports once the last enemy has left the board.
  std::static_pointer_cast<RoomStateFake>(combat)->flags = 0;
  EXPECT_EQ(Press(), Calls{});
}

TEST_F(BackKey, OnAnyOtherScreenDoesNothingAndNeverQuits) {
  for (const char* screen : {"GachaRewardScreen", "LoadingScene", ""}) {
    flow->currentScreen = screen;
    // In the hub an open popup would be popped; here it must stay, so one is present in each
    // round.
    flow->popups = {"GenericRewardPopup"};
    EXPECT_EQ(Press(), Calls{}) << screen;
  }
  EXPECT_TRUE(Engine::Application::isPlaying());
}

}  // namespace
}  // namespace Vantorel::Testing::MetaScreens
