// The hub's switcher over the shipped "HubScreen": panels switched without loading scenes, the
// hub pushed first when it is not shown, and the exact errors of names without a panel.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta_view/hub/HubSubScreenControllerView.hpp"
#include "meta_view/hub/HubSubScreensController.hpp"
#include "platform/ui/Button.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "tests/meta_view/support/MetaViewFixture.hpp"

namespace Vantorel::Testing::MetaView {
namespace {

using ScreenFlowExtensions::SceneLoaderScreenFlow;
using View::HUB::HubSubScreenControllerView;
using View::HUB::HubSubScreensController;
using Strings = std::vector<std::string>;

// Writes down the set-up steps of the panel it is given to.
class RecordingSetuperView : public View::HUB::HubSubScreenSetuperView {
 public:
  // Not owned. Both this and the panel pointer must be set before a switch reaches the recorder,
  // since the set-up steps use them unchecked.
  Strings* steps = nullptr;
  void ActivationSetup() override { steps->push_back("activation, panel shown: " + Shown()); }
  void DeactivationSetup() override { steps->push_back("deactivation, panel shown: " + Shown()); }
  HubSubScreenControllerView* panel = nullptr;

 private:
  // Reads the panel's own active flag at the moment of the step, which tells whether the step ran
  // before or after the panel was hidden or shown.
  std::string Shown() const { return panel->gameObject().activeSelf() ? "yes" : "no"; }
};

// Opens panels through the screen flow and finds them in the loaded scenes. Two kinds of names are
// in play: switching takes screen names such as "StageSelectScreen", while the helpers look for
// object names such as "StageSelectPanel".
class HubSubScreensTest : public MetaViewFixture {
 protected:
  // Goes through SceneLoaderScreenFlow rather than the switcher, so it also works when the hub has
  // not been pushed yet. Settle then lets the remaining work finish.
  void Open(const std::string& name) {
    auto opened = SceneLoaderScreenFlow::OpenScreen(name, false);
    Await(opened);
    Settle();
  }
  // The names of the hub's panels that are shown.
  Strings ShownPanels() {
    Strings shown;
    // Hidden panels are fetched as well and then filtered by their own active flag.
    for (auto* panel : host.Scenes().FindObjectsOfType<HubSubScreenControllerView>(true)) {
      if (panel->gameObject().activeSelf()) shown.push_back(panel->name());
    }
    return shown;
  }
  HubSubScreenControllerView* Panel(const std::string& objectName) {
    for (auto* panel : host.Scenes().FindObjectsOfType<HubSubScreenControllerView>(true)) {
      if (panel->name() == objectName) return panel;
    }
    ADD_FAILURE() << "no panel " << objectName;
    return nullptr;
  }
  // The shown button of that name (each secondary panel has its own back button).
  Engine::Button* ButtonNamed(const std::string& objectName) {
    // Leaves inactive objects out, unlike the panel search. The back buttons share one name, so
    // including hidden ones could return the button of a panel that is not on screen.
    for (auto* button : host.Scenes().FindObjectsOfType<Engine::Button>()) {
      if (button->name() == objectName) return button;
    }
    ADD_FAILURE() << "no button " << objectName;
    return nullptr;
  }
  bool FirstTimeFlowStored() const { return data->HasValue("FTUECompleted"); }
};

TEST_F(HubSubScreensTest, TheStageListAskedForOutsideTheHubPushesTheHubAndShowsOnlyThatPanel) {
  Start();
  // An empty string means there is no hub at all; a hub that shows no panel yet answers nullopt
  // instead.
  EXPECT_EQ(HubSubScreensController::GetCurrentScreen(), std::string()) << "no hub yet";
  EXPECT_FALSE(HubSubScreensController::IsSubScreenAvailable("StageSelectScreen"));

  auto opened = SceneLoaderScreenFlow::OpenScreen("StageSelectScreen", false);
  EXPECT_FALSE(opened.IsCompleted()) << "waits for the hub screen";
  Await(opened);
  EXPECT_EQ(flow->GetCurrentScreenName(), "HubScreen");
  // Checked right after the wait, without Settle: the panel must already be shown when the
  // operation completes.
  EXPECT_THAT(ShownPanels(), ::testing::ElementsAre("StageSelectPanel"));
  EXPECT_EQ(HubSubScreensController::GetCurrentScreen(), std::string("StageSelectScreen"));
  // Gives the hub's own panel a chance to start by mistake; had it been active for even a moment,
  // the first-time flow could be stored by now.
  host.StepFrames(3);
  EXPECT_FALSE(FirstTimeFlowStored()) << "the hub's own panel has not started";

  // From the stage list's bar back to the hub's own panel: its first showing completes the
  // first-time flow, without a scene being loaded.
  const size_t scenes = host.Scenes().GetLoadedScenes().size();
  ButtonNamed("BackToHubButton")->onClick().Invoke();
  host.StepFrames(3);
  EXPECT_THAT(ShownPanels(), ::testing::ElementsAre("HubPanel"));
  EXPECT_TRUE(FirstTimeFlowStored());
  // The same number of scenes as before the tap shows that the panel was switched inside the
  // loaded hub.
  EXPECT_EQ(host.Scenes().GetLoadedScenes().size(), scenes);
  EXPECT_FALSE(flow->IsInTransition());

  // The bottom bar's button named for the hub leads to the stage list.
  ButtonNamed("StagesButton")->onClick().Invoke();
  host.StepFrames(2);
  EXPECT_THAT(ShownPanels(), ::testing::ElementsAre("StageSelectPanel"));
  ButtonNamed("BackToHubButton")->onClick().Invoke();
  host.StepFrames(2);
  ButtonNamed("GachaButton")->onClick().Invoke();
  host.StepFrames(2);
  EXPECT_THAT(ShownPanels(), ::testing::ElementsAre("UnitsGachaPanel"));
}

TEST_F(HubSubScreensTest, AskingForTheShownPanelHidesAndShowsItAgainWithItsSetUpStepsAroundThat) {
  Start();
  Open("CardInventoryScreen");
  Strings steps;
  HubSubScreenControllerView* panel = Panel("CardInventoryPanel");
  // Added once the panel is open, so the list starts empty and holds just the steps of the second
  // request.
  auto* recorder = panel->gameObject().AddComponent<RecordingSetuperView>();
  recorder->steps = &steps;
  recorder->panel = panel;
  panel->SetSetuperView(recorder);

  Await(HubSubScreensController::OpenScreen("CardInventoryScreen"));
  // Both steps see the panel hidden, which fixes the order: hide, deactivation step, activation
  // step, show. Set-up work therefore never happens on a visible panel here.
  EXPECT_THAT(steps, ::testing::ElementsAre("deactivation, panel shown: no", "activation, panel shown: no"));
  EXPECT_THAT(ShownPanels(), ::testing::ElementsAre("CardInventoryPanel"));
}

TEST_F(HubSubScreensTest, NamesWithoutAPanelFailWithTheirTextsAndChangeNothing) {
  Start();
  // Without a hub only the hub's own names are taken; nothing is pushed for the others.
  auto unmapped = HubSubScreensController::OpenScreen("GameplayScreen");
  // The text is compared to the letter, including its closing bracket.
  EXPECT_EQ(FailureOf(unmapped), "Can't use OpenScreen without valid sub-screen)");
  // The name is refused before any push, so a wrong name cannot bring up the hub as a side effect.
  EXPECT_FALSE(flow->IsInTransition());

  Open("UnitsGachaScreen");
  struct Case {
    std::string name;
    bool mapped;
  };
  // Being mapped and being available are separate: "StoreScreen" is a known name but has no panel
  // in this hub. The last case shows that names are case-sensitive.
  for (const Case& c : {Case{"StoreScreen", true}, Case{"PlayerBaseScreen", true}, Case{"GameplayScreen", false},
                        Case{"stageselectscreen", false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HubSubScreensController::IsSubScreenMapped(c.name), c.mapped);
    EXPECT_FALSE(HubSubScreensController::IsSubScreenAvailable(c.name));
    auto failed = HubSubScreensController::OpenScreen(c.name);
    // With the hub shown, mapped and unmapped names fail with the same text, unlike the failure
    // without a hub above.
    EXPECT_EQ(FailureOf(failed),
              "Couldn't find [" + c.name + "] subscene. Use IsSubScreenAvailable before using OpenScreen");
    // The lookup has to fail before the current panel is hidden, or the player would be left with
    // an empty hub.
    EXPECT_THAT(ShownPanels(), ::testing::ElementsAre("UnitsGachaPanel"));
    EXPECT_EQ(HubSubScreensController::GetCurrentScreen(), std::string("UnitsGachaScreen"));
  }
  for (const char* name : {"HubScreen", "UnitsGachaScreen", "CardInventoryScreen", "StageSelectScreen"}) {
    EXPECT_TRUE(HubSubScreensController::IsSubScreenAvailable(name)) << name;
  }
}

TEST_F(HubSubScreensTest, EveryPanelStartsHiddenAndTheSwitcherIsGoneWithItsScene) {
  Start();
  // Pushes the hub's scene directly, without asking for a panel, which is how it can be seen
  // before its first switch.
  Await(flow->PushScreen("HubScreen"));
  Settle();
  EXPECT_TRUE(ShownPanels().empty()) << "nothing shown before the first switch";
  EXPECT_EQ(HubSubScreensController::GetCurrentScreen(), std::nullopt);

  for (auto* controller : host.Scenes().FindObjectsOfType<HubSubScreensController>(true)) {
    Engine::Object::Destroy(&controller->gameObject());
  }
  // The checks below need the destruction to have taken effect, so a frame is stepped first.
  host.StepFrame();
  // Back to the answer given before any hub existed: the static functions must not hold on to the
  // destroyed switcher.
  EXPECT_EQ(HubSubScreensController::GetCurrentScreen(), std::string());
  EXPECT_FALSE(HubSubScreensController::IsSubScreenAvailable("HubScreen"));
}

}  // namespace
}  // namespace Vantorel::Testing::MetaView
