/*
 * Checks what ScreenFlowController adds to the scene stack: a short history of opened entries,
 * events for pushes and pops, and the actions behind the back key. The controller works on the
 * fixture's real stack, so its operations need stepped frames to finish. Raised events go into one
 * list, which lets a test compare their order as well as their number. The back key tests first
 * create a trigger object in the scene and then send key events through the host.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/input/KeyCode.hpp"
#include "presentation/screen_flow/BackKeyService.hpp"
#include "presentation/screen_flow/BackKeyTrigger.hpp"
#include "presentation/screen_flow/ScreenFlowController.hpp"
#include "tests/presentation/screen_flow/ScreenFlowFixture.hpp"

using BrannicGames::ScreenFlow::ScreenConfigPtr;
using BrannicGames::ScreenFlow::ScreenFlowController;
using BrannicGames::ScreenFlow::BackKeyService::BackKeyTrigger;
using Engine::LogType;
using Strings = std::vector<std::string>;
using ::testing::ElementsAre;

namespace Vantorel::Testing::ScreenFlowTest {
namespace {

class ScreenFlow : public ScreenFlowFixture {
 protected:
  // The push and pop events share one list, so their order among each other can be checked. Pop
  // events carry no configuration, which is why their entries have no screen name.
  ScreenFlow() {
    controller->OnScreenPush().Add([this](const ScreenConfigPtr& config) { raised.push_back("push " + config->ScreenName); });
    controller->OnPopupPush().Add([this](const ScreenConfigPtr& config) { raised.push_back("popup " + config->ScreenName); });
    controller->OnScreenPop().Add([this] { raised.push_back("pop"); });
    controller->OnPopupPop().Add([this] { raised.push_back("popup pop"); });
  }

  // Starts the operation, steps frames until its task is done and requires success. A failed
  // ASSERT leaves only this helper, so the calling test goes on with its next line.
  template <class Operation>
  void Run(Operation operation) {
    Engine::Task<void> task = operation();
    Finish(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << FailureOf(task);
  }
  Strings History() const { return Names(controller->GetScreenConfigsHistory()); }
  // One frame lies between key down and key up, so the trigger can see the press. A press
  // therefore also moves time on by one frame, which counts in the timing checks.
  void PressBack() {
    host.Events().KeyDown(Engine::KeyCode::Escape);
    host.StepFrame();
    host.Events().KeyUp(Engine::KeyCode::Escape);
  }

  std::shared_ptr<BackKeyService> backKeys = std::make_shared<BackKeyService>();
  std::shared_ptr<ScreenFlowController> controller = std::make_shared<ScreenFlowController>(stack, backKeys);
  Strings raised;
};

TEST_F(ScreenFlow, KeepsTheLastFiveOpenedEntriesAndRaisesAfterTheStack) {
  Run([&] { return controller->PushScreen("HubScreen"); });
  Run([&] { return controller->PushScreen("HubScreen"); });  // already on top: still recorded
  Run([&] { return controller->PushPopup("SummonUnitPopup"); });
  Run([&] { return controller->PushScreen("StageVictoryPopup"); });  // a popup through PushScreen
  Run([&] { return controller->PopTopPopup(); });
  Run([&] { return controller->PushScreen("StageSelectScreen"); });
  Run([&] { return controller->PopScreen(); });
  // The event follows the method called, not the kind of screen: StageVictoryPopup raises a screen
  // push although it is later closed as a popup. The second push of HubScreen loads nothing but is
  // raised all the same.
  EXPECT_EQ(raised, (Strings{"push HubScreen", "push HubScreen", "popup SummonUnitPopup", "push StageVictoryPopup",
                             "popup pop", "push StageSelectScreen", "pop"}));
  // The seven operations recorded HubScreen, HubScreen, SummonUnitPopup, StageVictoryPopup,
  // SummonUnitPopup, StageSelectScreen and HubScreen. With room for five, the first two HubScreen
  // entries drop out.
  EXPECT_EQ(controller->GetScreenConfigsHistory().size(), 5u);
  EXPECT_EQ(History(), (Strings{"SummonUnitPopup", "StageVictoryPopup", "SummonUnitPopup", "StageSelectScreen",
                                "HubScreen"}))
      << "the oldest two dropped; a pop records what is then on top";

  // A refused push records and raises nothing.
  auto refused = controller->PushScreen("Nope");
  // No frame is stepped: an unknown name fails before the task is returned.
  EXPECT_TRUE(refused.IsFaulted());
  EXPECT_EQ(raised.size(), 7u);
  EXPECT_EQ(controller->GetScreenConfigsHistory().size(), 5u);
}

TEST_F(ScreenFlow, PoppingAPopupWhenNoneIsOpenOnlyWarns) {
  Run([&] { return controller->PushScreen("HubScreen"); });
  // The stack alone would answer this with an exception. The controller ends the task
  // successfully, writes a warning and raises no event.
  auto pop = controller->PopTopPopup();
  EXPECT_TRUE(pop.IsCompletedSuccessfully()) << FailureOf(pop);
  EXPECT_THAT(log.Sink().Messages(LogType::Warning), ElementsAre("Trying to call PopTopPopup without any open popup"));
  EXPECT_EQ(raised, (Strings{"push HubScreen"})) << "no pop event";
}

TEST_F(ScreenFlow, TheBackKeyRunsTheLastActionThenRestsForAThirdOfASecondOfRealTime) {
  BackKeyTrigger::CreateBackKeyTriggerObject(host.Scenes(), controller);
  Strings ran;
  auto action = [&](std::string name) {
    // The key joins the owner's address with a hash of the name, so two actions built separately
    // from one name have equal keys. That is how a new action("screen") can remove the one pushed
    // in the loop.
    return BackKeyAction{Engine::HandlerKey::FromOwner(&ran, std::hash<std::string>{}(name)), [&ran, name] { ran.push_back(name); }};
  };
  for (const char* name : {"root", "screen", "popup"}) controller->PushBackButtonAction(action(name));
  host.StepFrame();  // the trigger starts

  PressBack();
  EXPECT_EQ(ran, (Strings{"popup"}));
  host.StepFrames(5);  // 1/12 s: still resting, the game's time scale aside
  host.Loop().GetTime().timeScale = 0.0f;
  PressBack();
  EXPECT_EQ(ran, (Strings{"popup"})) << "a second press within 0.3 s does nothing";
  // Since the first press 5 + 1 + 14 frames have passed, about 0.33 s, but only 14 since the
  // second, about 0.23 s. The next press works only if the ignored one did not start the rest
  // anew.
  host.StepFrames(14);  // past 0.3 s of real time, though the game is paused
  PressBack();
  EXPECT_EQ(ran, (Strings{"popup", "popup"})) << "the action stays until it is popped";

  // Popped from the middle: the others keep their order. Registered twice, popped once: stays.
  controller->PopBackButtonAction(action("screen"));
  controller->PushBackButtonAction(action("popup"));
  controller->PopBackButtonAction(action("popup"));
  // Root and popup remain after "screen" is taken out, the second "popup" makes three, and one pop
  // removes just one of the two equal entries.
  EXPECT_EQ(backKeys->RegisteredActions().size(), 2u);
  // Twenty frames are about 0.33 s, enough for the rest after the previous press to run out.
  host.StepFrames(20);
  PressBack();
  EXPECT_EQ(ran.back(), "popup");
  controller->PopBackButtonAction(action("popup"));
  host.StepFrames(20);
  PressBack();
  EXPECT_EQ(ran.back(), "root");

  // A held back-button lock mutes the key and starts no rest; released, the key answers at once.
  host.StepFrames(20);
  int holder = 0;
  controller->LockBackButton(&holder);
  EXPECT_TRUE(controller->IsBackButtonLocked());
  size_t before = ran.size();
  PressBack();
  EXPECT_EQ(ran.size(), before);
  controller->UnlockBackButton(&holder);
  EXPECT_FALSE(controller->IsBackButtonLocked());
  PressBack();
  EXPECT_EQ(ran.size(), before + 1);
}

TEST_F(ScreenFlow, TheBackButtonReadsLockedDuringATransitionYetStillAnswers) {
  BackKeyTrigger::CreateBackKeyTriggerObject(host.Scenes(), controller);
  int presses = 0;
  // Lies beneath the counting action, so a press that reached the wrong entry would leave presses
  // at 0.
  controller->PushBackButtonAction(BackKeyAction::Function(+[] {}));
  controller->PushBackButtonAction(BackKeyAction{Engine::HandlerKey::FromOwner(&presses), [&presses] { ++presses; }});
  auto push = controller->PushScreen("HubScreen");
  EXPECT_TRUE(controller->IsBackButtonLocked());
  EXPECT_TRUE(controller->IsFlowLocked());
  PressBack();
  // IsBackButtonLocked reads true for a transition as well as for a held lock, but a transition
  // alone does not mute the key. Code that asks for the lock must not take it to mean that presses
  // are ignored.
  EXPECT_EQ(presses, 1);
  Finish(push);
  EXPECT_FALSE(controller->IsBackButtonLocked());
}

TEST_F(ScreenFlow, RaisesTheUnloadingOfTheLoadingSceneWhileSomeoneListens) {
  int announced = 0;
  controller->OnUnloadingLoadingScene().Add([&] { ++announced; });
  Run([&] { return controller->PushScreen("HubScreen"); });
  EXPECT_EQ(announced, 1);
  controller.reset();  // no longer listening to the stack
  // Pushes straight on the stack, which outlives the controller. A loading scene is unloaded
  // again, but the count stays 1 because the destroyed controller no longer passes the event on.
  Push("GameplayScreen");
  EXPECT_EQ(announced, 1);
}

}  // namespace
}  // namespace Vantorel::Testing::ScreenFlowTest
