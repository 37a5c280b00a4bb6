#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_core/feedbacks/ActionFeedback.hpp"
#include "app_core/feedbacks/FeedbackGroup.hpp"
#include "app_core/feedbacks/WaitForExternalTrigger.hpp"
#include "app_core/feedbacks/WaitForMultipleDelays.hpp"
#include "app_core/feedbacks/WaitForScene.hpp"
#include "app_core/feedbacks/debug_actions/Logger.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Time.hpp"
#include "tests/support/EngineHost.hpp"

using FeedbackSystem::FeedbackGroup;
using FeedbackSystem::SubscribeOptions;
using FeedbackSystem::UnsubscribeOptions;
using FeedbackSystem::WaitForExternalTrigger;
using Vantorel::Testing::EngineHost;

namespace {

// A group and a trigger that joins it, set up before the trigger's object wakes.
struct GroupWithTrigger {
  GroupWithTrigger(SubscribeOptions subscribeOn, UnsubscribeOptions unsubscribeOn, bool startEnabled = true) {
    Engine::GameObject* groupObject = Engine::GameObject::Create("Group");
    group = groupObject->AddComponent<FeedbackGroup>();
    object = Engine::GameObject::Create("Trigger");
    object->SetActive(false);
    trigger = object->AddComponent<WaitForExternalTrigger>();
    trigger->feedbackGroup = group;
    trigger->subscribeOn = subscribeOn;
    trigger->unsubscribeOn = unsubscribeOn;
    trigger->SetEnabled(startEnabled);
    object->SetActive(true);
  }

  // Whether running the group waits for the trigger, that is whether the trigger is in it.
  bool InGroup(EngineHost& host) {
    Engine::Task<void> run = group->Run();
    const bool waits = !run.IsCompleted();
    if (trigger != nullptr && !trigger->IsDestroyed()) trigger->Continue();
    host.StepFrame();
    return waits;
  }

  FeedbackGroup* group = nullptr;
  Engine::GameObject* object = nullptr;
  WaitForExternalTrigger* trigger = nullptr;
};

}  // namespace

TEST(FeedbackBehavior, JoinsAndLeavesItsGroupAtTheChosenMoments) {
  EngineHost host;
  {
    SCOPED_TRACE("enabled / disable: in the group exactly while enabled");
    GroupWithTrigger setup(SubscribeOptions::Enabled, UnsubscribeOptions::Disable);
    EXPECT_TRUE(setup.InGroup(host));
    setup.trigger->SetEnabled(false);
    EXPECT_FALSE(setup.InGroup(host));
    setup.trigger->SetEnabled(true);
    EXPECT_TRUE(setup.InGroup(host));
  }
  {
    SCOPED_TRACE("created / disable: out at the first disabling for good");
    GroupWithTrigger setup(SubscribeOptions::Created, UnsubscribeOptions::Disable);
    EXPECT_TRUE(setup.InGroup(host));
    setup.object->SetActive(false);
    setup.object->SetActive(true);
    EXPECT_FALSE(setup.InGroup(host));
  }
  {
    SCOPED_TRACE("started: in from its first frame");
    GroupWithTrigger setup(SubscribeOptions::Started, UnsubscribeOptions::Disable);
    EXPECT_FALSE(setup.InGroup(host));  // the frame stepped there runs Start
    EXPECT_TRUE(setup.InGroup(host));
  }
  {
    SCOPED_TRACE("enabled / destroy: stays while disabled, leaves when destroyed");
    GroupWithTrigger setup(SubscribeOptions::Enabled, UnsubscribeOptions::Destroy);
    setup.trigger->SetEnabled(false);
    EXPECT_TRUE(setup.InGroup(host));
    Engine::Object::Destroy(setup.object);
    host.StepFrame();
    setup.trigger = nullptr;
    EXPECT_FALSE(setup.InGroup(host));
  }
}

TEST(FeedbackBehavior, AFeedbackThatIsDestroyedNeverStaysInItsGroup) {
  EngineHost host;
  // Joined when created while disabled: no disabling ever comes to take it out.
  GroupWithTrigger setup(SubscribeOptions::Created, UnsubscribeOptions::Disable, /*startEnabled=*/false);
  Engine::Object::DestroyImmediate(setup.object);
  setup.trigger = nullptr;
  EXPECT_TRUE(setup.group->Run().IsCompletedSuccessfully());

  // A group destroyed first leaves nothing for the feedback to do.
  GroupWithTrigger second(SubscribeOptions::Enabled, UnsubscribeOptions::Disable);
  Engine::Object::DestroyImmediate(&second.group->gameObject());
  second.object->SetActive(false);
  Engine::Object::DestroyImmediate(second.object);
}

TEST(FeedbackGroup, RunsItsFeedbacksAndIsMarkedToRunOnceByDefault) {
  EngineHost host;
  FeedbackGroup* group = Engine::GameObject::Create("Group")->AddComponent<FeedbackGroup>();
  EXPECT_TRUE(group->AutoUnsubscribe());
  EXPECT_EQ(group->Id(), std::to_string(group->GetInstanceID()));
  std::vector<int> order;
  FeedbackSystem::ActionFeedback second([&] { order.push_back(2); }, 2);
  FeedbackSystem::ActionFeedback first([&] { order.push_back(1); }, 1);
  group->Subscribe(second);
  group->Subscribe(first);
  EXPECT_TRUE(group->Run().IsCompletedSuccessfully());
  group->Unsubscribe(second);
  group->Run();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
}

TEST(WaitForMultipleDelays, RaisesEachEventThenWaitsItsDelayInGameTime) {
  for (double timeScale : {1.0, 0.5}) {
    SCOPED_TRACE(timeScale);
    // The components stand in no group here; that configuration error is not what is tested.
    Engine::ScopedLogCapture capture;
    EngineHost host;
    Engine::Time::SetTimeScale(static_cast<float>(timeScale));
    Engine::GameObject* object = Engine::GameObject::Create("Waits");
    auto* log = object->AddComponent<FeedbackSystem::DebugActions::Logger>();
    auto* waits = object->AddComponent<FeedbackSystem::WaitForMultipleDelays>();
    const Engine::OperationInfo* logOperation =
        Engine::TypeRegistry::Instance().Find<FeedbackSystem::DebugActions::Logger>()->FindOperation("Log");
    ASSERT_NE(logOperation, nullptr);
    for (auto [text, delay] : {std::pair{"first", 0.5f}, std::pair{"second", 1.0f}}) {
      FeedbackSystem::DelayedEvent action;
      action.Event.SetBindings({Engine::WiredBinding{log, logOperation, std::string(text), false}});
      action.Delay = delay;
      waits->actions.push_back(action);
    }

    Engine::Task<void> run = waits->Run();
    EXPECT_EQ(capture->Messages(Engine::LogType::Log), std::vector<std::string>{"first"});
    // 0.25 s frames: 0.5 s of game time is 2 frames at full speed and 4 at half speed.
    const int perHalfSecond = timeScale == 1.0 ? 2 : 4;
    host.StepFrames(perHalfSecond - 1, 0.25);
    EXPECT_EQ(capture->Messages(Engine::LogType::Log).size(), 1u);
    host.StepFrame(0.25);
    EXPECT_EQ(capture->Messages(Engine::LogType::Log), (std::vector<std::string>{"first", "second"}));
    host.StepFrames(2 * perHalfSecond - 1, 0.25);
    EXPECT_FALSE(run.IsCompleted());
    host.StepFrame(0.25);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    Engine::Time::SetTimeScale(1.0f);
  }

  Engine::ScopedLogCapture quiet;
  EngineHost host;
  auto* empty = Engine::GameObject::Create("Empty")->AddComponent<FeedbackSystem::WaitForMultipleDelays>();
  EXPECT_TRUE(empty->Run().IsCompletedSuccessfully());
}

TEST(WaitForScene, CompletesOnTheNamedSceneChangeAfterTheRunStarted) {
  Engine::ScopedLogCapture quiet;
  EngineHost host;
  host.Scenes().CreateScene("Hub", Engine::LoadSceneMode::Single);
  Engine::GameObject* object = Engine::GameObject::Create("Waits");
  object->SetActive(false);
  auto* activate = object->AddComponent<FeedbackSystem::WaitForScene>();
  activate->sceneName = "Battle";
  activate->to = FeedbackSystem::WaitForSceneOptions::Activate;
  auto* load = object->AddComponent<FeedbackSystem::WaitForScene>();
  load->sceneName = "Battle";
  load->to = FeedbackSystem::WaitForSceneOptions::Load;
  auto* leave = object->AddComponent<FeedbackSystem::WaitForScene>();
  leave->sceneName = "Hub";
  leave->to = FeedbackSystem::WaitForSceneOptions::Deactivate;
  object->SetActive(true);

  // A change before the run does not count.
  host.Scenes().CreateScene("Other", Engine::LoadSceneMode::Additive);
  Engine::Task<void> activated = activate->Run();
  Engine::Task<void> loaded = load->Run();
  Engine::Task<void> left = leave->Run();

  Engine::Scene battle = host.Scenes().CreateScene("Battle", Engine::LoadSceneMode::Additive);
  host.StepFrame();
  EXPECT_TRUE(loaded.IsCompleted());
  EXPECT_FALSE(activated.IsCompleted());  // loaded, not yet active
  EXPECT_FALSE(left.IsCompleted());

  host.Scenes().SetActiveScene(battle);
  EXPECT_FALSE(activated.IsCompleted());  // tested at the next update
  host.StepFrame();
  EXPECT_TRUE(activated.IsCompleted());
  EXPECT_TRUE(left.IsCompleted());
}

// A group whose delayed feedback is destroyed while it waits (its scene unloading, the battle's
// objects going): the run completes when the wait would have, without raising the feedback's
// later events and without touching the destroyed components again.
TEST(WaitForMultipleDelays, ARunWhoseComponentIsDestroyedMidDelayEndsQuietly) {
  const struct {
    const char* what;
    bool wholeObject;  // the group's object with everything on it, or the delays' component only
  } cases[] = {{"the group's object goes", true}, {"the delays' component goes", false}};
  for (const auto& destroyed : cases) {
    SCOPED_TRACE(destroyed.what);
    Engine::ScopedLogCapture capture;
    EngineHost host;
    // The events' listener lives on: only the feedback itself is gone.
    auto* log = Engine::GameObject::Create("Listener")->AddComponent<FeedbackSystem::DebugActions::Logger>();
    const Engine::OperationInfo* logOperation =
        Engine::TypeRegistry::Instance().Find<FeedbackSystem::DebugActions::Logger>()->FindOperation("Log");
    ASSERT_NE(logOperation, nullptr);

    Engine::GameObject* object = Engine::GameObject::Create("OnRoomVictory");
    object->SetActive(false);
    auto* group = object->AddComponent<FeedbackGroup>();
    auto* waits = object->AddComponent<FeedbackSystem::WaitForMultipleDelays>();
    waits->feedbackGroup = group;
    for (const char* text : {"first", "second"}) {
      FeedbackSystem::DelayedEvent action;
      action.Event.SetBindings({Engine::WiredBinding{log, logOperation, std::string(text), false}});
      action.Delay = 0.5f;
      waits->actions.push_back(action);
    }
    object->SetActive(true);

    Engine::Task<void> run = group->Run();
    EXPECT_EQ(capture->Messages(Engine::LogType::Log), std::vector<std::string>{"first"});
    host.StepFrame(0.25);
    if (destroyed.wholeObject) {
      Engine::Object::DestroyImmediate(object);
    } else {
      Engine::Object::DestroyImmediate(waits);
    }
    // Past both delays; the destroyed components' memory is freed at the end of the first frame.
    host.StepFrames(8, 0.25);
    EXPECT_EQ(capture->Messages(Engine::LogType::Log), std::vector<std::string>{"first"});
    EXPECT_TRUE(run.IsCompletedSuccessfully());
  }
}
