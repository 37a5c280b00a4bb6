/*
 * Loads a feedback template from JSON written to a content folder, instantiates it and checks that
 * fields, enum values and references between components arrive as written. It then runs the
 * instantiated group, which shows that the loaded priorities, the event binding and the delay work
 * together and not just hold the right values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_core/feedbacks/FeedbackGroup.hpp"
#include "app_core/feedbacks/WaitForExternalTrigger.hpp"
#include "app_core/feedbacks/WaitForMultipleDelays.hpp"
#include "app_core/game_states/SubscribeOnGameState.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "tests/app_core/support/ContentFolder.hpp"
#include "tests/support/EngineHost.hpp"

using Vantorel::Testing::ContentFolder;
using Vantorel::Testing::EngineHost;

// The feedback components as designers set them up in a template.
TEST(FeedbackContent, ComponentsReadTheirDesignerFieldsAndBindings) {
  ContentFolder content;
  // Ids are local to the template: the references to id 2 mean the group, and the binding's target
  // 4 is the Logger whose Log operation receives "flash". Enums are stored as raw numbers, so
  // renumbering one of them would change the meaning of such content.
  content.Write("Templates/Hit.json", R"({"$type": "ObjectTemplate", "address": "templates/Hit",
    "root": {"name": "Hit", "id": 1, "components": [
      {"$type": "FeedbackGroup", "id": 2, "priority": 3, "autoUnsubscribe": false},
      {"$type": "WaitForExternalTrigger", "id": 3, "feedbackGroup": {"$id": 2}, "priority": -1,
       "subscribeOn": 0, "unsubscribeOn": 1},
      {"$type": "FeedbackSystem.DebugActions.Logger", "id": 4},
      {"$type": "WaitForMultipleDelays", "id": 5, "feedbackGroup": {"$id": 2},
       "actions": [{"Event": [{"target": 4, "operation": "Log", "argument": "flash"}], "Delay": 0.25}]},
      {"$type": "SubscribeOnGameState", "stateName": 600, "on": 1, "feedback": {"$id": 2}}]}})");
  EngineHost host(content.Root());
  auto load = host.Content().LoadAssetAsync<Engine::ObjectTemplate>("templates/Hit");
  // The load is finished only after a frame has been stepped; its result is read after that.
  host.StepFrame();
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  Engine::GameObject* hit = load.GetResult()->Instantiate();

  auto* group = hit->GetComponent<FeedbackSystem::FeedbackGroup>();
  auto* trigger = hit->GetComponent<FeedbackSystem::WaitForExternalTrigger>();
  auto* hook = hit->GetComponent<Vantorel::SubscribeOnGameState>();
  ASSERT_TRUE(group && trigger && hook);
  EXPECT_EQ(group->Priority(), 3);
  EXPECT_FALSE(group->AutoUnsubscribe());
  EXPECT_EQ(trigger->Priority(), -1);
  EXPECT_EQ(trigger->subscribeOn, FeedbackSystem::SubscribeOptions::Created);
  EXPECT_EQ(trigger->unsubscribeOn, FeedbackSystem::UnsubscribeOptions::Destroy);
  EXPECT_EQ(hook->stateName, Vantorel::GameStateNames::RoomVictory);
  EXPECT_EQ(hook->on, Vantorel::SubscribeOnGameState::On::Exit);
  // The reference must resolve to the group of this very instance, hence the comparison of
  // pointers.
  EXPECT_EQ(hook->feedback.Get(), group);

  // Running the group waits for the trigger (priority -1) first, then raises the delayed event
  // and waits its delay.
  Engine::ScopedLogCapture capture;
  Engine::Task<void> run = group->Run();
  // However many frames pass, the trigger's level holds back the delayed event until Continue is
  // called.
  host.StepFrames(3);
  EXPECT_TRUE(capture->Messages(Engine::LogType::Log).empty());
  trigger->Continue();
  // One frame is enough for the trigger to complete and for the next level to raise its event in
  // the same step.
  host.StepFrame();
  EXPECT_EQ(capture->Messages(Engine::LogType::Log), std::vector<std::string>{"flash"});
  EXPECT_FALSE(run.IsCompleted());
  // A single frame of 0.25 s covers the whole configured delay of 0.25 s.
  host.StepFrame(0.25);
  EXPECT_TRUE(run.IsCompletedSuccessfully());
}
