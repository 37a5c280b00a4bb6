/*
 * Checks the helpers that wrap buttons for the views, a button that waits for its task, and a
 * slider that trails another. Taps go straight to the click listeners even while a button is off,
 * so the tests reach the wrappers' own guards against repeated taps. FakeScreenFlow records its
 * calls and keeps a transition open until FinishTransition, which lets a test look at a button
 * while its action is pending. Wrapped buttons come back at a check made during a frame, so a step
 * is needed before looking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "presentation/views/common/AwaitableButton.hpp"
#include "presentation/views/common/SliderLateFill.hpp"
#include "presentation/views/common/UIButtonWrapper.hpp"
#include "presentation/views/common/UIButtonWrapperCreator.hpp"
#include "tests/presentation/views/FakeScreenFlow.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"

namespace Vantorel::Testing::ViewsTest {
namespace {

using namespace Vantorel::View::Common;
using ServiceLocator::GameServices;

class ButtonsTest : public ::testing::Test {
 protected:
  // Both fakes must be registered before a button is set up to use them. SetInitialized is left to
  // the tests, because one of them checks the time before it.
  ButtonsTest() {
    GameServices::RegisterService<BrannicGames::ScreenFlow::IScreenFlowController>(flow);
    GameServices::RegisterService<IHubSubScreensController>(hub);
  }

  Engine::Button* MakeButton(const std::string& name = "Button") {
    return Engine::GameObject::Create(name)->AddComponent<Engine::Button>();
  }
  // What a tap delivers to the button's listeners.
  static void Tap(Engine::Button* button) { button->onClick().Invoke(); }

  ScopedGameServices services;
  EngineHost host;
  Engine::ScopedLogCapture log;
  std::shared_ptr<FakeScreenFlow> flow = std::make_shared<FakeScreenFlow>();
  std::shared_ptr<FakeHub> hub = std::make_shared<FakeHub>();
};

TEST_F(ButtonsTest, AWrapperKeepsItsButtonOffUntilTheServicesHaveStarted) {
  auto* early = MakeButton("Early");
  auto earlyWrapper = UIButtonWrapper::Create();
  earlyWrapper->SetupButton(early, [] {});
  EXPECT_FALSE(early->interactable());
  // Frames alone change nothing: the button waits for SetInitialized, however often the wrapper
  // checks.
  host.StepFrames(2);
  EXPECT_FALSE(early->interactable());

  GameServices::SetInitialized();
  host.StepFrame();
  EXPECT_TRUE(early->interactable());

  // Set up afterwards it is on at once, even when the caller had switched it off.
  auto* late = MakeButton("Late");
  late->SetInteractable(false);
  auto lateWrapper = UIButtonWrapper::Create();
  lateWrapper->SetupButton(late, [] {});
  EXPECT_TRUE(late->interactable());

  auto empty = UIButtonWrapper::Create();
  // A null button is accepted, and its wrapper simply reads as not interactable.
  empty->SetupButton(nullptr, [] {});
  EXPECT_FALSE(empty->Interactable());
}

TEST_F(ButtonsTest, ATapRunsTheActionOnceAndTheButtonComesBackWhenItsCoolDownHolds) {
  GameServices::SetInitialized();
  auto* button = MakeButton();
  int runs = 0;
  bool cooled = false;
  // The empty third argument means no availability condition; the fourth decides when the
  // cool-down ends. The wrapper is not stored here and the button still works afterwards, so
  // callers need not keep it.
  UIButtonWrapper::Create()->SetupButton(button, [&] { ++runs; }, {}, [&] { return cooled; });

  Tap(button);
  Tap(button);  // ignored: the button is cooling down
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(button->interactable());
  host.StepFrames(3);
  EXPECT_FALSE(button->interactable());

  cooled = true;
  host.StepFrame();
  EXPECT_TRUE(button->interactable());
  Tap(button);
  EXPECT_EQ(runs, 2);
}

TEST_F(ButtonsTest, AnUnavailableOrFailingActionStillCoolsDown) {
  GameServices::SetInitialized();
  struct Case {
    const char* name;
    std::function<void()> action;
    std::function<bool()> availability;
    bool runs;
  };
  int runs = 0;
  for (const Case& c : std::vector<Case>{
           {"unavailable", [&] { ++runs; }, [] { return false; }, false},
           {"failing", [&] {
              ++runs;
              throw std::runtime_error("the shop is closed");
            },
            {}, true},
       }) {
    runs = 0;
    log->Clear();
    auto* button = MakeButton(c.name);
    UIButtonWrapper::Create()->SetupButton(button, c.action, c.availability);

    // The exception of the failing case must not escape from the tap. The wrapper logs it, and the
    // button goes into its cool-down just as after a normal run.
    Tap(button);
    EXPECT_EQ(runs, c.runs ? 1 : 0) << c.name;
    EXPECT_FALSE(button->interactable()) << c.name;
    host.StepFrame();
    // Without a cool-down condition it is back at the next check.
    EXPECT_TRUE(button->interactable()) << c.name;
  }
  // The log is cleared at the start of each pass, so this counts the failing case alone: one tap,
  // one exception.
  EXPECT_EQ(log->Count(Engine::LogType::Exception), 1u);
}

TEST_F(ButtonsTest, AScreenFlowOpenButtonStaysOffWhileItsTransitionRuns) {
  GameServices::SetInitialized();
  auto* button = MakeButton();
  std::vector<std::string> order;
  UIButtonWrapperCreator::SetupOpenSceneButton(
      button, "StageSelectScreen", [&] { order.push_back("before"); }, [&] { order.push_back("after"); });

  Tap(button);
  EXPECT_EQ(flow->calls, (std::vector<std::string>{"push StageSelectScreen"}));
  // "before" has run with the push, while "after" waits for the transition that the fake still
  // holds open.
  EXPECT_EQ(order, (std::vector<std::string>{"before"}));
  host.StepFrames(3);
  EXPECT_FALSE(button->interactable());
  // Reaches the listener although the button is off. It must not start a second push, so the
  // number of calls stays 1.
  Tap(button);
  EXPECT_EQ(flow->calls.size(), 1u);

  // Ends the push held by the fake. The next frame lets the waiting action run "after" and the
  // button find its cool-down over.
  flow->FinishTransition();
  host.StepFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"before", "after"}));
  EXPECT_TRUE(button->interactable());
}

TEST_F(ButtonsTest, AnOpenButtonForAHubPanelGoesThroughTheHubAndIsNeverHeldByTransitions) {
  GameServices::SetInitialized();
  // Makes InventoryScreen one of the hub's panels, which sends the open button to the hub instead
  // of the screen flow.
  hub->panels = {"InventoryScreen"};
  auto* button = MakeButton();
  int before = 0;
  UIButtonWrapperCreator::SetupOpenSceneButton(button, "InventoryScreen", [&] { ++before; });
  // A transition of something else runs all along.
  flow->PushScreen("Elsewhere");
  // Drops the push made by the test itself, so an empty list at the end shows that the button did
  // not use the screen flow.
  flow->calls.clear();

  Tap(button);
  host.StepFrame();

  EXPECT_EQ(hub->opened, (std::vector<std::string>{"InventoryScreen"}));
  EXPECT_EQ(before, 1);
  EXPECT_TRUE(flow->calls.empty());
  EXPECT_TRUE(button->interactable());
}

TEST_F(ButtonsTest, CloseButtonsCloseTheTopPopupOrTheNamedOne) {
  GameServices::SetInitialized();
  struct Case {
    std::string name;
    std::string call;
  };
  // A named popup is removed by its index, which is 0 for ShopPopup here, instead of being popped
  // from the top.
  for (const Case& c : std::vector<Case>{{"", "pop popup"}, {"ShopPopup", "remove popup 0"}}) {
    flow->calls.clear();
    auto* button = MakeButton();
    int after = 0;
    UIButtonWrapperCreator::SetupCloseSceneButton(button, c.name, [&] { ++after; });

    Tap(button);
    host.StepFrame();
    EXPECT_EQ(flow->calls, (std::vector<std::string>{c.call})) << c.name;
    // A stepped frame is not enough: the callback waits until the close itself has finished.
    EXPECT_EQ(after, 0) << c.name;

    flow->FinishTransition();
    host.StepFrame();
    EXPECT_EQ(after, 1) << c.name;
  }
}

TEST_F(ButtonsTest, ClosePopupAndOpenScreenDecidesItsWayAtSetUpAndOpensAfterTheClose) {
  GameServices::SetInitialized();
  hub->panels = {"InventoryScreen"};
  auto* toHub = MakeButton("ToHub");
  auto* toFlow = MakeButton("ToFlow");
  std::vector<std::string> order;
  // The choice falls here, while InventoryScreen is still a panel. If it were made at the tap, the
  // cleared list would send this button to the screen flow.
  UIButtonWrapperCreator::SetupClosePopupAndOpenScreenButton(toHub, "InventoryScreen", [&] { order.push_back("hub"); });
  UIButtonWrapperCreator::SetupClosePopupAndOpenScreenButton(toFlow, "StageSelectScreen",
                                                             [&] { order.push_back("flow"); });
  hub->panels.clear();  // later changes do not count

  Tap(toHub);
  // The popup is still closing, so neither the callback nor the opening may have happened yet.
  EXPECT_TRUE(order.empty());
  flow->FinishTransition();
  host.StepFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"hub"}));
  EXPECT_EQ(hub->opened, (std::vector<std::string>{"InventoryScreen"}));

  host.StepFrame();
  Tap(toFlow);
  flow->FinishTransition();
  host.StepFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"hub", "flow"}));
  // Both buttons pop the popup first, but only toFlow adds a push, since the other one opened its
  // panel through the hub.
  EXPECT_EQ(flow->calls, (std::vector<std::string>{"pop popup", "pop popup", "push StageSelectScreen"}));
  flow->FinishTransition();
  host.StepFrame();
}

TEST_F(ButtonsTest, AnAwaitableButtonRunsItsActionOnceForThreeTapsAndAgainAfterAFailure) {
  auto* button = Engine::GameObject::Create("Awaitable")->AddComponent<AwaitableButton>();
  int runs = 0;
  // Created anew on each run, so it holds the completion of the latest run and the test decides
  // when and how that run ends.
  std::optional<Engine::TaskCompletionSource<void>> running;
  button->AddOnButtonClick([&] {
    ++runs;
    running.emplace();
    return running->GetTask();
  });

  // The first tap starts the action, and the other two arrive while its task is pending. They are
  // dropped rather than queued: after the task ends, runs reaches 2 only through a new tap.
  Tap(button);
  Tap(button);
  Tap(button);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(button->isAwaiting());

  running->SetResult();
  // No frame is stepped here, so the button must be ready as soon as its task completes.
  EXPECT_FALSE(button->isAwaiting());
  Tap(button);
  EXPECT_EQ(runs, 2);

  // A failed action lets the button take taps again; the failure reaches the log.
  running->SetException(std::make_exception_ptr(std::runtime_error("no connection")));
  host.StepFrame();
  EXPECT_FALSE(button->isAwaiting());
  EXPECT_EQ(log->Count(Engine::LogType::Exception), 1u);
  Tap(button);
  EXPECT_EQ(runs, 3);
}

TEST_F(ButtonsTest, ALateFillIsKilledWhereItStandsAndAnimatesBackWithTheBackwardSettings) {
  auto* followed = Engine::GameObject::Create("Health")->AddComponent<Engine::Slider>();
  auto* object = Engine::GameObject::Create("Trail");
  auto* own = object->AddComponent<Engine::Slider>();
  auto* fill = object->AddComponent<SliderLateFill>();
  // The first settings serve a rising value and take 1 s, the second a falling one and take 2 s.
  // Both are linear, so the values below can be worked out by hand.
  fill->Configure(followed, {0.0f, 1.0f, Engine::Ease::Linear}, {0.0f, 2.0f, Engine::Ease::Linear});
  followed->SetValue(0.2f);
  // Five frames of 0.25 s are 1.25 s, longer than the forward fill, so the trail rests at 0.2
  // before the next change.
  host.StepFrames(5, 0.25);
  ASSERT_FLOAT_EQ(own->value(), 0.2f);

  followed->SetValue(0.8f);  // forward: 1 s
  host.StepFrames(3, 0.25);
  // After 0.75 s of 1 s the trail has covered three quarters of the way from 0.2 to 0.8: 0.2 +
  // 0.45 = 0.65.
  EXPECT_NEAR(own->value(), 0.65f, 1e-4);

  followed->SetValue(0.5f);  // backward from 0.65, not from 0.8: 2 s
  host.StepFrames(4, 0.25);
  // Half of the 2 s has passed, so half of the way from 0.65 to 0.5 is done, which gives 0.575. A
  // start from 0.8 would give 0.65 here.
  EXPECT_NEAR(own->value(), 0.575f, 1e-4);
  host.StepFrames(4, 0.25);
  EXPECT_FLOAT_EQ(own->value(), 0.5f);
  EXPECT_TRUE(fill->fillTweener().IsComplete());
}

}  // namespace
}  // namespace Vantorel::Testing::ViewsTest
