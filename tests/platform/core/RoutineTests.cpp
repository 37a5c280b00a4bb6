/*
 * Starts cancellable routines on a component and checks what stops them, what a failure logs and
 * when a start is refused. StartRoutine passes a CancellationToken to the given function, and the
 * routine hands it on to its waits, so a stop reaches the body as an OperationCanceledException.
 * The tests step frames through EngineHost and compare the counters, the handle and the captured
 * log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Async.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/log/Log.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::Behaviour;
using Engine::CancellationToken;
using Engine::GameObject;
using Engine::RoutineHandle;
using Engine::Task;
using Vantorel::Testing::EngineHost;

namespace {

struct Progress {
  int ticks = 0;
  // Keeps this text unless a cancellation reaches the body.
  std::string outcome = "running";
};

// Counts one tick per frame and has no normal return: the loop is left only by an exception from
// the wait.
Task<void> Tick(Progress* progress, CancellationToken token) {
  try {
    for (;;) {
      co_await Engine::Async::NextFrame(token);
      ++progress->ticks;
    }
  } catch (const Engine::OperationCanceledException&) {
    progress->outcome = "canceled";
    // Rethrown so that the task itself ends as canceled. Swallowing it would make a stopped
    // routine look like one that returned normally.
    throw;
  }
}

Task<void> FailAfterAFrame(CancellationToken token) {
  // Puts the failure one frame after the start, so the test can first see the routine running.
  co_await Engine::Async::NextFrame(token);
  throw std::runtime_error("routine failed");
}

class Host : public Behaviour {};

}  // namespace

TEST(Routine, StopsWithItsComponentItsObjectOrOnRequest) {
  struct Case {
    const char* name;
    std::function<void(GameObject& parent, GameObject& object, Host& host, RoutineHandle handle)> stop;
    // False only for the disabled component: disabling does not stop a routine, while deactivating
    // its object or a parent does.
    bool stops;
  };
  const std::vector<Case> cases = {
      {"StopRoutine", [](GameObject&, GameObject&, Host& h, RoutineHandle r) { h.StopRoutine(r); }, true},
      {"StopAllRoutines", [](GameObject&, GameObject&, Host& h, RoutineHandle) { h.StopAllRoutines(); }, true},
      {"object deactivated", [](GameObject&, GameObject& o, Host&, RoutineHandle) { o.SetActive(false); }, true},
      {"parent deactivated", [](GameObject& p, GameObject&, Host&, RoutineHandle) { p.SetActive(false); }, true},
      {"component destroyed", [](GameObject&, GameObject&, Host& h, RoutineHandle) { Engine::Object::Destroy(&h); }, true},
      {"object destroyed", [](GameObject&, GameObject& o, Host&, RoutineHandle) { Engine::Object::Destroy(&o); }, true},
      {"component disabled", [](GameObject&, GameObject&, Host& h, RoutineHandle) { h.SetEnabled(false); }, false},
  };
  for (const auto& c : cases) {
    Progress progress;  // outlives the host, whose teardown cancels the routine
    Engine::ScopedLogCapture capture;
    EngineHost host;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* object = GameObject::Create("Object", parent);
    Host* component = object->AddComponent<Host>();
    RoutineHandle handle = component->StartRoutine([&progress](CancellationToken token) { return Tick(&progress, token); });
    ASSERT_TRUE(handle) << c.name;
    host.StepFrames(3);
    ASSERT_EQ(progress.ticks, 3) << c.name;

    c.stop(*parent, *object, *component, handle);
    host.StepFrames(3);
    if (c.stops) {
      EXPECT_EQ(progress.outcome, "canceled") << c.name;
      // The limit is 4 and not 3 because a stop may still let one tick through in the frame that
      // follows it. A routine that was not stopped would reach 6.
      EXPECT_LE(progress.ticks, 4) << c.name;
    } else {
      // 3 ticks before the change and 3 after it.
      EXPECT_EQ(progress.ticks, 6) << c.name;
      EXPECT_TRUE(component->IsRoutineRunning(handle)) << c.name;
    }
    EXPECT_EQ(capture->Count(Engine::LogType::Exception), 0u) << c.name << ": a cancelled routine is not an error";
  }
}

TEST(Routine, AFailureIsLoggedAndAnInactiveObjectStartsNone) {
  EngineHost host;
  Engine::ScopedLogCapture capture;
  GameObject* object = GameObject::Create("Blinker");
  Host* component = object->AddComponent<Host>();
  RoutineHandle failing = component->StartRoutine(&FailAfterAFrame);
  EXPECT_TRUE(component->IsRoutineRunning(failing));
  host.StepFrame();
  // A routine that failed no longer counts as running, just like one that ended.
  EXPECT_FALSE(component->IsRoutineRunning(failing));
  EXPECT_EQ(capture->Messages(Engine::LogType::Exception),
            (std::vector<std::string>{"Unhandled exception in routine of 'Blinker': runtime_error: routine failed"}));

  object->SetActive(false);
  bool ran = false;
  // The function records its own call, since a refused start must not even create the task,
  // besides returning an empty handle.
  RoutineHandle refused = component->StartRoutine([&ran](CancellationToken) {
    ran = true;
    return Engine::Tasks::CompletedTask();
  });
  EXPECT_FALSE(refused);
  EXPECT_FALSE(ran);
  EXPECT_EQ(capture->Messages(Engine::LogType::Error),
            (std::vector<std::string>{"Routine not started: the object 'Blinker' is inactive or destroyed"}));
}
