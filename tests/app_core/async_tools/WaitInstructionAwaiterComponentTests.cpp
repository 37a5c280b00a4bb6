/*
 * Checks that awaiting an engine wait instruction creates a temporary scene object, completes a
 * task on the expected frame and then removes the object. Instructions are run either through the
 * static routine, through a component already in the scene, or through the extension's awaiter,
 * which polls custom instructions instead. Expected values are frame counts at 60 frames a second,
 * so 0.5 s of unscaled time is 30 frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app_core/async_tools/WaitInstructionAwaiterComponent.hpp"
#include "app_core/async_tools/WaitInstructionExtension.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/WaitInstruction.hpp"
#include "platform/loop/Time.hpp"
#include "tests/support/EngineHost.hpp"

using BrannicGames::AsyncTools::WaitInstructionAwaiterComponent;
using Engine::Task;
using Engine::WaitInstruction;
using Vantorel::Testing::EngineHost;

namespace {

// A wait of the game's own: until the flag is raised.
class UntilFlag final : public Engine::CustomYieldInstruction {
 public:
  // Only the pointer is kept, so the flag must outlive the wait and can be raised later by the
  // test.
  explicit UntilFlag(const bool* flag) : flag_(flag) {}
  bool keepWaiting() const override { return !*flag_; }

 private:
  const bool* flag_;
};

size_t TemporaryObjects(EngineHost& host) {
  return host.Scenes().FindObjectsOfType<WaitInstructionAwaiterComponent>(true).size();
}

// Both pointers are used after suspensions, so the caller's flag and list must live until the task
// completes. Each step records the frame on which the coroutine resumed.
Task<void> WaitBoth(bool* flag, std::vector<std::string>* steps) {
  namespace Extension = BrannicGames::AsyncTools::WaitInstructionExtension;
  co_await Extension::GetAwaiter(Engine::WaitForSeconds(0.25f));
  steps->push_back("seconds " + std::to_string(Engine::Time::frameCount()));
  co_await Extension::GetAwaiter(std::make_shared<UntilFlag>(flag));
  steps->push_back("custom " + std::to_string(Engine::Time::frameCount()));
}

}  // namespace

TEST(WaitInstructionAwaiterComponent, EachEngineInstructionCompletesItsTaskAndLeavesNoObjectBehind) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<const WaitInstruction>(EngineHost&)> make;
    float timeScale;
    int frames;  // frames stepped (at 60 fps) until the task has completed
  };
  // The returned lambda outlives this call, so it captures the loop pointer and the frame by
  // value. Capturing locals by reference would leave them dangling.
  auto frameAtLeast = [](EngineHost& host, int64_t frame) {
    const Engine::FrameLoop* loop = &host.Loop();
    return [loop, frame] { return loop->GetTime().frameCount >= frame; };
  };
  // Scaled waits stretch with the time scale: 0.5 s at half speed takes 1 s, or 60 frames. The
  // realtime wait still ends after 30 frames with the scale at 0.
  const std::vector<Case> cases = {
      {"WaitForSeconds", [](EngineHost&) { return std::make_shared<Engine::WaitForSeconds>(0.5f); }, 1.0f, 30},
      {"WaitForSeconds, half speed", [](EngineHost&) { return std::make_shared<Engine::WaitForSeconds>(0.5f); },
       0.5f, 60},
      {"WaitForSecondsRealtime, paused",
       [](EngineHost&) { return std::make_shared<Engine::WaitForSecondsRealtime>(0.5f); }, 0.0f, 30},
      {"WaitForEndOfFrame", [](EngineHost&) { return std::make_shared<Engine::WaitForEndOfFrame>(); }, 1.0f, 1},
      {"WaitForFixedUpdate", [](EngineHost&) { return std::make_shared<Engine::WaitForFixedUpdate>(); }, 1.0f, 2},
      {"WaitUntil", [&](EngineHost& h) { return std::make_shared<Engine::WaitUntil>(frameAtLeast(h, 10)); },
       1.0f, 10},
      {"WaitWhile",
       [&](EngineHost& h) {
         // Copied into the predicate below, because this local is gone by the time the instruction
         // is polled.
         auto reached = frameAtLeast(h, 10);
         return std::make_shared<Engine::WaitWhile>([reached] { return !reached(); });
       },
       1.0f, 10},
  };
  for (const Case& c : cases) {
    // A fresh host for each case starts its scene without objects, so the counts of 1 and 0 below
    // belong to this case alone.
    EngineHost host;
    Engine::Time::SetTimeScale(c.timeScale);
    Task<void> wait = WaitInstructionAwaiterComponent::RunRoutine(c.make(host));
    EXPECT_FALSE(wait.IsCompleted()) << c.name;
    ASSERT_EQ(TemporaryObjects(host), 1u) << c.name;
    EXPECT_EQ(host.Scenes().FindObjectsOfType<WaitInstructionAwaiterComponent>(true)[0]->gameObject().name(),
              "WaitInstructionAwaiterComponent");
    // The result is the number of frames stepped, compared exactly, so finishing a frame early
    // fails as well as finishing late. The 200 only bounds a wait that would not end.
    EXPECT_EQ(host.StepUntil([&] { return wait.IsCompleted(); }, 200), c.frames) << c.name;
    EXPECT_TRUE(wait.IsCompletedSuccessfully()) << c.name;
    EXPECT_EQ(TemporaryObjects(host), 0u) << c.name;
  }
}

TEST(WaitInstructionAwaiterComponent, ATaskWhoseObjectWentFirstNeverCompletes) {
  EngineHost host;
  Task<void> wait = WaitInstructionAwaiterComponent::RunRoutine(Engine::WaitForSeconds(0.2f));
  // Three frames are 0.05 s, well inside the 0.2 s wait, so the holder is still present to be
  // destroyed.
  host.StepFrames(3);
  auto holders = host.Scenes().FindObjectsOfType<WaitInstructionAwaiterComponent>(true);
  ASSERT_EQ(holders.size(), 1u);
  Engine::Object::Destroy(&holders[0]->gameObject());
  // The wait would have ended after 12 frames; 60 leave ample room for a late completion to show.
  host.StepFrames(60);
  EXPECT_FALSE(wait.IsCompleted());
  EXPECT_EQ(TemporaryObjects(host), 0u);
}

TEST(WaitInstructionAwaiterComponent, ExecuteRunsOnAnExistingComponentAndCompletesTheGivenSource) {
  EngineHost host;
  Engine::GameObject* object = host.Scenes().CreateGameObject("Waiter");
  auto* component = object->AddComponent<WaitInstructionAwaiterComponent>();
  Engine::TaskCompletionSource<void> source;
  // The test goes on watching its own source, so the component has to complete the same shared
  // state. At 60 frames a second, 0.1 s is 6 frames.
  component->Execute(std::make_shared<Engine::WaitForSeconds>(0.1f), source);
  EXPECT_EQ(host.StepUntil([&] { return source.IsCompleted(); }), 6);
  EXPECT_TRUE(source.GetTask().IsCompletedSuccessfully());
}

TEST(WaitInstructionExtension, AwaitsEngineInstructionsByRoutineAndCustomOnesByPolling) {
  EngineHost host;
  bool flag = false;
  std::vector<std::string> steps;
  Task<void> waiting = WaitBoth(&flag, &steps);
  host.StepFrames(15);  // 0.25 s: the engine instruction is over
  ASSERT_EQ(steps, (std::vector<std::string>{"seconds 15"}));
  // The custom wait began on frame 15 and a 100 ms poll interval is 6 frames, so polls fall on
  // frames 21, 27 and 33. The flag rises after frame 30, which makes 33 the first poll to see it.
  host.StepFrames(15);
  flag = true;  // 250 ms after the custom wait began
  host.StepFrames(10);
  // Polled every 100 ms of real time: resumed on the poll after the flag rose, 300 ms in.
  EXPECT_EQ(steps, (std::vector<std::string>{"seconds 15", "custom 33"}));
  EXPECT_TRUE(waiting.IsCompletedSuccessfully());
}
