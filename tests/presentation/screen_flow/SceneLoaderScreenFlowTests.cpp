/*
 * Checks the static facade through which screens and popups are opened and closed by name. A call
 * goes either to the hub's switcher, when the name is one of its mapped panels and no popup is
 * wanted, or to the screen flow controller, which loads and unloads scenes over several frames.
 * Both are registered as services, and nothing opens until the services are marked as initialised,
 * so each test that opens something does that first. Results are read from the switcher's record,
 * the controller and the scene events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "app_core/service_locator/GameServices.hpp"
#include "presentation/screen_flow/BackKeyService.hpp"
#include "presentation/screen_flow/IHubSubScreensController.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "presentation/screen_flow/ScreenFlowController.hpp"
#include "tests/presentation/screen_flow/ScreenFlowFixture.hpp"

using BrannicGames::ScreenFlow::IScreenFlowController;
using BrannicGames::ScreenFlow::ScreenFlowController;
using Engine::LogType;
using ScreenFlowExtensions::SceneLoaderScreenFlow;
using ServiceLocator::GameServices;
using Strings = std::vector<std::string>;
using ::testing::ElementsAre;

namespace Vantorel::Testing::ScreenFlowTest {
namespace {

// The hub's panels as the meta screens will map them; opening one is only recorded.
class FakeHubSubScreens : public IHubSubScreensController {
 public:
  bool IsSubScreenMapped(const std::string& name) const override {
    static const std::set<std::string> mapped{"CardInventoryScreen", "UnitsGachaScreen", "StoreScreen",
                                              "PlayerBaseScreen",    "StageSelectScreen", "HubScreen"};
    return mapped.count(name) > 0;
  }
  // Answers no for every name, yet mapped panels still reach the switcher in these tests: the
  // route depends on the mapping, not on this answer.
  bool IsSubScreenAvailable(const std::string&) const override { return false; }
  // Completes at once without starting a scene transition, so an opening through the switcher
  // needs no settling.
  Engine::Task<void> OpenScreen(const std::string& name) override {
    opened.push_back(name);
    return Engine::Tasks::CompletedTask();
  }
  Strings opened;
};

class ScreenFlowFacade : public ScreenFlowFixture {
 protected:
  // Registers the services but leaves start-up unfinished on purpose; the first test depends on
  // that state.
  ScreenFlowFacade() {
    GameServices::RegisterService<IScreenFlowController>(controller);
    GameServices::RegisterService<IHubSubScreensController>(hub);
  }
  // Waits for the opening to finish, so the next step finds the screen or popup in place. An
  // assertion here leaves only this helper, not the calling test.
  void Open(const std::string& name, bool isPopup) {
    auto task = SceneLoaderScreenFlow::OpenScreen(name, isPopup);
    Finish(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << FailureOf(task);
  }
  // Steps at most 600 frames; a negative result means the transition was still running by then.
  void Settle() { ASSERT_GE(host.StepUntil([] { return !SceneLoaderScreenFlow::IsScreenTransitioning(); }, 600), 0); }

  std::shared_ptr<ScreenFlowController> controller =
      std::make_shared<ScreenFlowController>(stack, std::make_shared<BackKeyService>());
  std::shared_ptr<FakeHubSubScreens> hub = std::make_shared<FakeHubSubScreens>();
};

TEST_F(ScreenFlowFacade, OpensNothingBeforeStartUpHasFinished) {
  auto open = SceneLoaderScreenFlow::OpenScreen("GameplayScreen", false);
  // The call is dropped, not kept for later. Its task succeeds all the same, so only the warning
  // tells that nothing was opened.
  EXPECT_TRUE(open.IsCompletedSuccessfully()) << "complete at once";
  EXPECT_THAT(log.Sink().Messages(LogType::Warning), ElementsAre("Trying to call Open without services initialized"));
  EXPECT_FALSE(SceneLoaderScreenFlow::IsScreenTransitioning());
  EXPECT_TRUE(hub->opened.empty());
}

TEST_F(ScreenFlowFacade, RoutesTheHubsPanelsToItsSwitcherAndTheRestToTheScreenFlow) {
  GameServices::SetInitialized();
  Open("StageSelectScreen", false);
  EXPECT_EQ(hub->opened, (Strings{"StageSelectScreen"}));
  EXPECT_FALSE(SceneLoaderScreenFlow::IsScreenTransitioning()) << "the switcher, not the screen flow";

  // As a popup the same name goes to the screen flow, which knows it as a screen.
  auto asPopup = SceneLoaderScreenFlow::OpenScreen("StageSelectScreen", true);
  Finish(asPopup);
  EXPECT_EQ(FailureOf(asPopup), "Trying to use PushPopup with non-popup screen");

  Open("GameplayScreen", false);
  EXPECT_TRUE(SceneLoaderScreenFlow::IsScreenCurrentlyOpened("GameplayScreen"));
  // Still only StageSelectScreen: neither the refused popup nor GameplayScreen reached the
  // switcher.
  EXPECT_EQ(hub->opened.size(), 1u);
}

TEST_F(ScreenFlowFacade, ClosesPopupsByNameAndTheCurrentScreensTopPopup) {
  GameServices::SetInitialized();
  Open("GameplayScreen", false);
  Open("SummonUnitPopup", true);
  Open("StageVictoryPopup", true);

  // Closes the lower of two popups by name. The count goes from 2 to 1 and StageVictoryPopup stays
  // on top.
  SceneLoaderScreenFlow::CloseScreen("SummonUnitPopup", true);
  host.StepFrame();
  EXPECT_EQ(controller->GetTopPopupName(), "StageVictoryPopup");
  EXPECT_EQ(controller->GetPopupCount(), 1);
  // The popup is already gone, so closing it again only warns and leaves the other one open.
  SceneLoaderScreenFlow::CloseScreen("SummonUnitPopup", true);
  EXPECT_THAT(log.Sink().Messages(LogType::Warning),
              ElementsAre("Couldn't find scene 'SummonUnitPopup' to close, maybe was already closed"));

  SceneLoaderScreenFlow::CloseScreen("GameplayScreen", true);  // the current screen's top popup
  host.StepFrame();
  EXPECT_EQ(controller->GetPopupCount(), 0);
  EXPECT_EQ(SceneLoaderScreenFlow::GetCurrentScreen(), "GameplayScreen");
}

TEST_F(ScreenFlowFacade, ClosesThePopupThenOpensOrReloadsTheScreen) {
  GameServices::SetInitialized();
  Open("GameplayScreen", false);
  Open("SummonUnitPopup", true);
  // Discards the events of the two openings, so the later comparison starts with the closing of
  // the popup.
  TakeSceneEvents();
  SceneLoaderScreenFlow::ClosePopupAndLoadScreen("GameplayScreen");
  // Closing the popup and reloading the screen are separate steps. The frame between the two waits
  // lets the second one begin, so the test does not stop in a gap between them.
  Settle();
  host.StepFrame();
  Settle();
  // A minus is an unload and a plus a load. The popup's scene goes first, then the loading scene
  // stays up while GameplayScene is swapped for a fresh one.
  EXPECT_EQ(TakeSceneEvents(),
            (Strings{"-SummonScene", "+LoadingScene", "-GameplayScene", "+GameplayScene", "-LoadingScene"}))
      << "the same screen is reloaded";

  // GameplayScreen is the current one, so the condition fails and no reload starts.
  SceneLoaderScreenFlow::ReloadIfGameIsOnSpecificScene("HubScreen");
  EXPECT_FALSE(SceneLoaderScreenFlow::IsScreenTransitioning()) << "not on that screen";

  Open("SummonUnitPopup", true);
  SceneLoaderScreenFlow::ClosePopupAndLoadScreen("HubScreen");
  host.StepFrames(2);
  EXPECT_EQ(hub->opened, (Strings{"HubScreen"})) << "a hub panel opens through the switcher";
}

}  // namespace
}  // namespace Vantorel::Testing::ScreenFlowTest
