/*
 * Starts coroutines tied to an owner and checks that their frame ends with the owner, while the
 * task they returned completes in its own time. The routines take an OwnerRef, or an OwnedByThis
 * tag on a member function, and write what they reach into a Trace outside the frame, where
 * FrameProbe also shows whether the frame still exists. The tests move time with EngineHost or
 * finish a TaskCompletionSource by hand, then compare the Trace with the state of the task. The
 * two are checked separately because the frame can be gone while the task is still pending.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Async.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/log/Log.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::GameObject;
using Engine::Object;
using Engine::OwnerRef;
using Engine::Task;
using Engine::TaskCompletionSource;
using Vantorel::Testing::EngineHost;

namespace {

// What a routine did, kept outside the routine and its owner.
struct Trace {
  int steps = 0;           // bodies reached after each co_await
  bool localsAlive = false;  // the frame's locals exist
  std::string caught;      // a failure the body caught
};

// Marks the frame's locals: its destructor runs when the frame goes.
struct FrameProbe {
  // Not owned. It must outlive the frame, because the destructor writes through it.
  Trace* trace;
  explicit FrameProbe(Trace* t) : trace(t) { trace->localsAlive = true; }
  ~FrameProbe() { trace->localsAlive = false; }
  // A copy would clear localsAlive in its own destructor while the frame was still there.
  FrameProbe(const FrameProbe&) = delete;
  FrameProbe& operator=(const FrameProbe&) = delete;
};

class Host : public Engine::Behaviour {
 public:
  // Not zero, so a result really read from the owner (7) differs from the 0 of a routine that was
  // ended early.
  int value = 7;
};

using Wait = std::function<Task<void>()>;

// Takes a function rather than a task because it needs a new wait for each of its two co_awaits.
// With a live owner and completed waits, steps ends at 2.
Task<void> WaitTwice(OwnerRef<Host> self, Trace* trace, Wait wait) {
  FrameProbe probe(trace);
  co_await wait();
  trace->steps += self->value > 0 ? 1 : 0;  // reaching the owner here after it went would be a fault
  co_await wait();
  ++trace->steps;
}

// Reads the owner only after the wait: a live owner gives steps 1 and result 7, an ended routine
// steps 0 and result 0.
Task<int> ValueAfter(OwnerRef<Host> self, Trace* trace, Task<void> wait) {
  FrameProbe probe(trace);
  co_await wait;
  ++trace->steps;
  co_return self->value;
}

// A caller that is not owned: it must go on when the owned routine it awaits ends.
Task<void> AwaitValue(Task<int> routine, std::optional<int>* result) {
  *result = co_await routine;
}

Task<void> DestroyOwnOwner(OwnerRef<Host> self, Trace* trace, bool wholeObject) {
  FrameProbe probe(trace);
  co_await Engine::Async::NextFrame();
  // The two branches have different pointer types, so one is cast to the common base Object* for
  // the conditional to compile.
  Object::Destroy(wholeObject ? static_cast<Object*>(&self->gameObject()) : self.Get());
  ++trace->steps;  // the body runs on to its next co_await
  // The owner is already destroyed here, so the routine ends at this wait and steps stays at 1.
  co_await Engine::Async::NextFrame();
  ++trace->steps;
}

// The try surrounds just the wait, so a text in caught means the failure was thrown into this
// body. The count after it shows that the body went on with an owner that still exists.
Task<void> CatchFailure(OwnerRef<Host> self, Trace* trace, Task<void> wait) {
  try {
    co_await wait;
  } catch (const std::exception& error) {
    trace->caught = error.what();
  }
  trace->steps += self ? 1 : 0;
}

// Both routines have the same owner, but this one waits on the inner task, not on the wait itself,
// so it can complete only after the inner one has.
Task<void> AwaitNested(OwnerRef<Host> self, Trace* outer, Trace* inner, Task<void> wait) {
  FrameProbe probe(outer);
  int value = co_await ValueAfter(self, inner, wait);
  outer->steps += value;
}

Task<void> OwnedByObject(OwnerRef<GameObject> self, Trace* trace) {
  FrameProbe probe(trace);
  co_await Engine::Async::NextFrame();
  ++trace->steps;
  self->SetName("still here");
}

class Member : public Engine::Behaviour {
 public:
  // Set before Run is called, since the FrameProbe there writes through it as soon as the body
  // starts.
  Trace* trace = nullptr;
  Task<void> Run(Engine::OwnedByThis = {});
};

// Here trace is read through this after each wait, so a resume after the component went would
// touch a destroyed object. FrameProbe holds its own copy of the pointer and does not need the
// component when the frame is destroyed.
Task<void> Member::Run(Engine::OwnedByThis) {
  FrameProbe probe(trace);
  co_await Engine::Async::NextFrame();
  ++trace->steps;
  co_await Engine::Async::NextFrame();
  ++trace->steps;
}

// The order of the members matters: they are initialised from top to bottom, so the host exists
// before the object is created and the object before its component is added.
struct Scene {
  EngineHost host;
  GameObject* object = GameObject::Create("Owner");
  Host* owner = object->AddComponent<Host>();
};

}  // namespace

TEST(OwnedRoutine, EndsWhenItsOwnerGoesWhateverItWaitsOn) {
  struct Case {
    const char* name;
    // Builds the wait from the source of the running case. The three timed cases ignore the
    // source; the last one captures a copy, which shares its state with the one the test
    // completes.
    std::function<Wait(TaskCompletionSource<void>&)> wait;
    bool destroyObject;
    bool completesByItself;  // within the 50 frames, without the source's result
  };
  const std::vector<Case> cases = {
      {"next frame", [](auto&) -> Wait { return [] { return Engine::Async::NextFrame(); }; }, false, true},
      {"delay", [](auto&) -> Wait { return [] { return Engine::Async::Delay(500); }; }, false, true},
      {"end of frame", [](auto&) -> Wait { return [] { return Engine::Async::WaitForEndOfFrame(); }; }, true,
       true},
      {"another task", [](auto& s) -> Wait { return [s] { return s.GetTask(); }; }, true, false},
  };
  for (const auto& c : cases) {
    // Declared outside the scene's block, so that steps can still be checked after the host was
    // torn down.
    Trace trace;
    TaskCompletionSource<void> source;
    Task<void> routine;
    {
      Scene scene;
      routine = WaitTwice(scene.owner, &trace, c.wait(source));
      ASSERT_TRUE(trace.localsAlive) << c.name;
      Object::Destroy(c.destroyObject ? static_cast<Object*>(scene.object) : scene.owner);
      scene.host.StepFrame();
      // The owner's teardown ended it: the frame is gone at once ...
      EXPECT_FALSE(trace.localsAlive) << c.name;
      scene.host.StepFrames(50);
      // ... and the task completes as a return right after the wait would: when the wait does.
      EXPECT_EQ(routine.IsCompleted(), c.completesByItself) << c.name;
      // Completes the routine in the "another task" case. In the timed cases nothing waits on the
      // source and the task is complete already.
      source.SetResult();
      scene.host.StepFrames(2);
      EXPECT_TRUE(routine.IsCompletedSuccessfully()) << c.name;
    }
    EXPECT_EQ(trace.steps, 0) << c.name;
  }
}

// No frame is stepped between Destroy and SetResult, so the teardown has not run yet. The
// completing wait itself must notice the destroyed owner and end the routine on the spot.
TEST(OwnedRoutine, AWaitThatCompletesAfterDestroyButBeforeTeardownDoesNotResumeIt) {
  Trace trace;
  Scene scene;
  TaskCompletionSource<void> source;
  Task<int> routine = ValueAfter(scene.owner, &trace, source.GetTask());
  Object::Destroy(scene.owner);
  source.SetResult();
  EXPECT_EQ(trace.steps, 0);
  EXPECT_FALSE(trace.localsAlive);
  ASSERT_TRUE(routine.IsCompletedSuccessfully());
  EXPECT_EQ(routine.GetResult(), 0);  // value-initialised, as a guard returning null or zero gave
}

TEST(OwnedRoutine, AFailureArrivingAfterItEndedIsLoggedOnceAndNotThrownIntoTheBody) {
  Engine::ScopedLogCapture capture;
  Trace trace;
  Scene scene;
  TaskCompletionSource<void> source;
  Task<void> routine = CatchFailure(scene.owner, &trace, source.GetTask());
  Object::Destroy(scene.owner);
  scene.host.StepFrame();
  // The frame has ended, but the task stays pending until the source it waited on finishes.
  EXPECT_FALSE(routine.IsCompleted());
  source.SetException(std::make_exception_ptr(std::runtime_error("load failed")));
  // The ended routine counts as returned, so its task succeeds although the wait failed. The
  // failure goes to the log instead, as no body is left to catch it.
  EXPECT_TRUE(routine.IsCompletedSuccessfully());
  EXPECT_EQ(trace.caught, "");
  EXPECT_EQ(trace.steps, 0);
  const auto errors = capture->Messages(Engine::LogType::Exception);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("load failed"), std::string::npos) << errors[0];

  // A cancellation nobody awaits any more is no error.
  capture->Clear();
  // The first owner is destroyed, but its object is still alive and can take a new component as
  // owner.
  Host* other = scene.object->AddComponent<Host>();
  TaskCompletionSource<void> canceled;
  Task<void> quiet = CatchFailure(other, &trace, canceled.GetTask());
  Object::Destroy(other);
  scene.host.StepFrame();
  canceled.SetCanceled();
  EXPECT_EQ(capture->Count(Engine::LogType::Exception), 0u);
  EXPECT_TRUE(quiet.IsCompletedSuccessfully());
}

TEST(OwnedRoutine, WithALiveOwnerItRunsAsAPlainTask) {
  Trace trace;
  Scene scene;
  TaskCompletionSource<void> source;
  Task<int> routine = ValueAfter(scene.owner, &trace, source.GetTask());
  std::optional<int> result;
  Task<void> caller = AwaitValue(routine, &result);
  // Completing the source resumes ValueAfter and then its caller within this call, so the result
  // is there without stepping a frame.
  source.SetResult();
  EXPECT_EQ(result, 7);
  EXPECT_FALSE(trace.localsAlive);

  // Failures of what it awaits reach its body.
  TaskCompletionSource<void> failing;
  Task<void> catching = CatchFailure(scene.owner, &trace, failing.GetTask());
  failing.SetException(std::make_exception_ptr(std::runtime_error("no network")));
  EXPECT_EQ(trace.caught, "no network");
  EXPECT_TRUE(catching.IsCompletedSuccessfully());

  // Completed waits do not suspend.
  Trace ready;
  // Runs to its end before the call returns: both waits are complete, which gives 1 + 1 = 2 steps.
  Task<void> quick = WaitTwice(scene.owner, &ready, [] { return Engine::Tasks::CompletedTask(); });
  EXPECT_TRUE(quick.IsCompletedSuccessfully());
  EXPECT_EQ(ready.steps, 2);
}

TEST(OwnedRoutine, DestroyingItsOwnOwnerEndsItAtItsNextWait) {
  for (bool wholeObject : {false, true}) {
    Trace trace;
    Scene scene;
    Task<void> routine = DestroyOwnOwner(scene.owner, &trace, wholeObject);
    // The first frame resumes the routine, which destroys its owner and counts one step. The
    // further frames give a second step the time to show up if the routine were wrongly resumed.
    scene.host.StepFrames(3);
    EXPECT_EQ(trace.steps, 1) << wholeObject;
    EXPECT_FALSE(trace.localsAlive) << wholeObject;
    EXPECT_TRUE(routine.IsCompletedSuccessfully()) << wholeObject;
  }
}

TEST(OwnedRoutine, RoutinesOfOneOwnerEndTogetherAndTheirCallersGoOn) {
  Trace outer;
  Trace inner;
  Trace sibling;
  Trace third;
  std::optional<int> result;
  Scene scene;
  TaskCompletionSource<void> source;
  Task<void> nested = AwaitNested(scene.owner, &outer, &inner, source.GetTask());
  // Passes its first wait in the first frame and is suspended in the second when the object is
  // destroyed, so its steps must stay at 1.
  Task<void> second = WaitTwice(scene.owner, &sibling, [] { return Engine::Async::NextFrame(); });
  Task<int> awaited = ValueAfter(scene.owner, &third, Engine::Async::Delay(1000));
  Task<void> caller = AwaitValue(awaited, &result);
  scene.host.StepFrame();
  EXPECT_EQ(sibling.steps, 1);
  Object::Destroy(scene.object);
  scene.host.StepFrame();
  EXPECT_FALSE(outer.localsAlive);
  EXPECT_FALSE(inner.localsAlive);
  EXPECT_FALSE(sibling.localsAlive);
  EXPECT_FALSE(third.localsAlive);
  scene.host.StepFrame();
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  // Each completes when what it waited on does, the nested one after the one it awaits.
  EXPECT_FALSE(nested.IsCompleted());
  // An empty optional means the caller has not resumed yet, which the 0 expected further down
  // could not show.
  EXPECT_EQ(result, std::nullopt);
  source.SetResult();
  EXPECT_TRUE(nested.IsCompletedSuccessfully());
  // Lets the delay run out. That completes the awaited task, and only then does the caller go on.
  scene.host.StepFrames(70);
  EXPECT_EQ(result, 0);  // the caller, owned by nobody, went on with the value-initialised result
  EXPECT_EQ(outer.steps, 0);
  EXPECT_EQ(inner.steps, 0);
  EXPECT_EQ(sibling.steps, 1);
  EXPECT_EQ(third.steps, 0);
}

TEST(OwnedRoutine, AGoneOrMissingOwnerEndsItAtItsFirstWait) {
  Scene scene;
  Trace destroyed;
  Object::Destroy(scene.owner);
  // A completed wait would not suspend under a live owner and would give 2 steps. With the owner
  // destroyed, even such a wait ends the routine, before the first step.
  Task<void> late = WaitTwice(scene.owner, &destroyed, [] { return Engine::Tasks::CompletedTask(); });
  EXPECT_TRUE(late.IsCompletedSuccessfully());
  EXPECT_EQ(destroyed.steps, 0);
  EXPECT_FALSE(destroyed.localsAlive);

  Trace missing;
  Task<void> none = WaitTwice(nullptr, &missing, [] { return Engine::Async::NextFrame(); });
  // Checked before a frame is stepped: with no owner the task does not wait for the next frame at
  // all.
  EXPECT_TRUE(none.IsCompletedSuccessfully());
  EXPECT_FALSE(missing.localsAlive);
  // Gives the abandoned next-frame wait time to finish, so that a wrong resume would be counted.
  scene.host.StepFrames(2);
  EXPECT_EQ(missing.steps, 0);
}

TEST(OwnedRoutine, AGameObjectOrTheMemberOfAComponentCanOwnIt) {
  Trace byObject;
  Trace byMember;
  Scene scene;
  auto* member = scene.object->AddComponent<Member>();
  member->trace = &byMember;
  Task<void> first = OwnedByObject(scene.object, &byObject);
  Task<void> second = member->Run();
  scene.host.StepFrame();
  EXPECT_EQ(byObject.steps, 1);
  EXPECT_EQ(byMember.steps, 1);
  EXPECT_TRUE(first.IsCompletedSuccessfully());

  // Destroys the component alone. The routine is in its second wait by now, so the count stays at
  // 1.
  Object::Destroy(member);
  scene.host.StepFrames(3);
  EXPECT_EQ(byMember.steps, 1);
  EXPECT_FALSE(byMember.localsAlive);
  EXPECT_TRUE(second.IsCompletedSuccessfully());
}

TEST(OwnedRoutine, AWaitNobodyCanCompleteTakesTheFrameAsItDoesForAPlainTask) {
  Trace trace;
  Scene scene;
  Task<int> lost;
  {
    // The block ends the life of the source while the owner lives on, so here the frame goes
    // because its wait is lost and not because of the owner.
    TaskCompletionSource<void> source;
    lost = ValueAfter(scene.owner, &trace, source.GetTask());
    ASSERT_TRUE(trace.localsAlive);
  }
  EXPECT_FALSE(trace.localsAlive);
  // The task never completes, unlike that of a routine ended through its owner, whose wait can
  // still finish.
  EXPECT_FALSE(lost.IsCompleted());
  scene.host.StepFrame();
  EXPECT_EQ(trace.steps, 0);
}
