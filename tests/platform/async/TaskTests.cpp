/*
 * Pins down how the engine's coroutine tasks run, suspend, resume, fail and cancel, and which
 * failures end up in the log. Small coroutines write what they reach into the test's locals
 * through references and pointers, so those locals must outlive the task. The tests move them on
 * either by settling a TaskCompletionSource, which resumes the awaiter inside that call, or by
 * stepping an EngineHost, whose frames drive NextFrame, Delay and WaitUntil. Dropping the last
 * interest in a failed task reports it, so a log capture tells observed failures from ignored
 * ones.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include "platform/async/Async.hpp"
#include "platform/log/Log.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::CancellationTokenSource;
using Engine::OperationCanceledException;
using Engine::Task;
using Engine::TaskCompletionSource;
using Vantorel::Testing::EngineHost;

namespace {

// The vector is held by reference across the suspension. Its size shows how far the body got: one
// entry while waiting, two once resumed.
Task<int> RecordsThenWaits(std::vector<std::string>& out, Task<void> wait) {
  out.push_back("before wait");
  co_await wait;
  out.push_back("after wait");
  co_return 7;
}

// The throw sits behind a frame wait, so the caller first gets a pending task and the failure
// comes later.
Task<void> Throws() {
  co_await Engine::Async::NextFrame();
  throw std::runtime_error("boom");
}

Task<void> ThrowsAtOnce() {
  throw std::runtime_error("early");
  // Cannot be reached, but it makes this function a coroutine. Without it the exception would
  // leave the call itself instead of being stored in the returned task.
  co_return;
}

Task<std::string> Awaits(Task<int> inner) {
  int value = co_await inner;
  co_return "got " + std::to_string(value);
}

// Makes the destruction of a coroutine's locals visible from outside, even when the coroutine is
// dropped while suspended.
struct SetOnDestroy {
  bool* flag;
  ~SetOnDestroy() { *flag = true; }
};

// Tells two endings apart: the guard sets destroyed however the coroutine ends, while resumed is
// set only if the wait returns normally.
Task<void> WaitsHolding(Task<void> wait, bool* destroyed, bool* resumed) {
  SetOnDestroy guard{destroyed};
  co_await wait;
  *resumed = true;
}

// Any failure other than a cancellation passes through into the returned task and leaves outcome
// as it was.
Task<void> CatchesCancellation(Task<void> wait, std::string* outcome) {
  try {
    co_await wait;
    *outcome = "completed";
  } catch (const OperationCanceledException& e) {
    *outcome = std::string("canceled: ") + e.what();
  }
}

// Turns a Task<T> into a Task<void>, so that cases with different result types fit one function
// signature. A failure of the inner task is rethrown by co_await and becomes this task's failure.
template <class T>
Task<void> AwaitsAndDropsTheValue(Task<T> task) {
  co_await task;
}

Task<void> CatchesFailure(Task<void> wait, std::string* outcome) {
  try {
    co_await wait;
    *outcome = "completed";
  } catch (const std::exception& e) {
    *outcome = std::string("caught: ") + e.what();
  }
}

}  // namespace

TEST(Task, RunsSynchronouslyToItsFirstSuspension) {
  EngineHost host;
  std::vector<std::string> out;
  TaskCompletionSource<void> gate;
  Task<int> task = RecordsThenWaits(out, gate.GetTask());
  EXPECT_EQ(out, std::vector<std::string>{"before wait"});
  EXPECT_FALSE(task.IsCompleted());
  gate.SetResult();  // resumes the awaiter inline
  EXPECT_EQ(out.size(), 2u);
  EXPECT_EQ(task.GetResult(), 7);
}

TEST(Task, AwaitingACompletedTaskDoesNotSuspend) {
  // The inner task is complete already, so co_await goes straight on and the whole body runs
  // inside this call, with no host or frame.
  Task<std::string> task = Awaits(Engine::Tasks::FromResult(3));
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.GetResult(), "got 3");
}

TEST(Task, CanBeAwaitedByManyAndCopied) {
  TaskCompletionSource<int> source;
  Task<int> shared = source.GetTask();
  // Both coroutines suspend on the same shared state, so the single SetResult below resumes the
  // two of them.
  Task<std::string> a = Awaits(shared);
  Task<std::string> b = Awaits(shared);
  source.SetResult(5);
  EXPECT_EQ(a.GetResult(), "got 5");
  EXPECT_EQ(b.GetResult(), "got 5");
}

TEST(Task, UnawaitedFailureIsLoggedExactlyOnce) {
  EngineHost host;
  Engine::ScopedLogCapture capture;
  // This one fails in a stepped frame, after the failure below has been logged, which is why its
  // message comes second.
  Throws().Forget();
  ThrowsAtOnce();  // dropped at once: the failure already happened
  // More frames than the failure needs, so a repeated report would show up in the count.
  host.StepFrames(3);
  auto exceptions = capture->Messages(Engine::LogType::Exception);
  ASSERT_EQ(exceptions.size(), 2u);
  EXPECT_EQ(exceptions[0], "Unhandled exception in task: runtime_error: early");
  EXPECT_EQ(exceptions[1], "Unhandled exception in task: runtime_error: boom");
}

TEST(Task, ObservedFailureIsNotLogged) {
  EngineHost host;
  Engine::ScopedLogCapture capture;
  {
    Task<void> failing = Throws();
    host.StepFrame();
    ASSERT_TRUE(failing.IsFaulted());
    // GetResult rethrows the stored exception and counts as looking at it, so the end of this
    // block logs nothing.
    EXPECT_THROW(failing.GetResult(), std::runtime_error);
  }
  {
    std::string outcome;
    CancellationTokenSource cts;
    Task<void> catcher = CatchesCancellation(Engine::Async::Delay(1000, cts.Token()), &outcome);
    // Cancel runs the awaiter's catch block before it returns, so outcome can be read without
    // stepping a frame.
    cts.Cancel();
    EXPECT_EQ(outcome, "canceled: The operation was canceled.");
  }
  {
    // A cancelled task that nobody awaits is not an error.
    CancellationTokenSource cts;
    Engine::Async::Delay(1000, cts.Token()).Forget();
    cts.Cancel();
  }
  host.StepFrames(2);
  EXPECT_EQ(capture->Count(Engine::LogType::Exception), 0u);
}

// A failure that happened before anyone could await it is still handled by the code that awaits
// it later; only a failure that nobody ever looks at is reported, and then once.
TEST(Task, AFailureThatIsAwaitedLaterIsNotReportedAsUnhandled) {
  struct Case {
    const char* name;
    std::function<Task<void>()> failed;  // a task that has failed with "early" by the time it returns
  };
  const Case cases[] = {
      {"WhenAll over a failed task", [] { return Engine::Async::WhenAll(std::vector<Task<void>>{ThrowsAtOnce()}); }},
      {"WhenAll over a failed task and a pending one",
       [] {
         // This source dies when the lambda returns and its task never completes. The combined
         // task must already have failed through its first element.
         TaskCompletionSource<void> pending;
         return Engine::Async::WhenAll(std::vector<Task<void>>{ThrowsAtOnce(), pending.GetTask()});
       }},
      {"WhenAll of values over a failed task",
       [] {
         return AwaitsAndDropsTheValue(Engine::Async::WhenAll(
             std::vector<Task<int>>{Engine::Tasks::FromException<int>(std::make_exception_ptr(std::runtime_error("early")))}));
       }},
      {"WhenAll of mixed types over a failed task",
       [] {
         return Engine::Async::WhenAll(Engine::Tasks::FromResult(1),
                                       Engine::Tasks::FromException<int>(std::make_exception_ptr(std::runtime_error("early"))));
       }},
      {"WhenAny over a failed task",
       [] { return AwaitsAndDropsTheValue(Engine::Async::WhenAny(std::vector<Task<void>>{ThrowsAtOnce()})); }},
      {"a completion source failed before its task was taken",
       [] {
         // The source is gone once the lambda returns, so the failure has to live in the state
         // shared with the returned task.
         TaskCompletionSource<void> source;
         source.SetException(std::make_exception_ptr(std::runtime_error("early")));
         return source.GetTask();
       }},
  };
  for (const auto& c : cases) {
    {
      // Every case is built twice, each time under its own capture: first awaited, where the
      // exception must arrive and the log stay empty, then dropped, where exactly one line must
      // appear.
      Engine::ScopedLogCapture capture;
      std::string outcome;
      Task<void> catcher = CatchesFailure(c.failed(), &outcome);
      EXPECT_EQ(outcome, "caught: early") << c.name;
      EXPECT_EQ(capture->Messages(Engine::LogType::Exception), std::vector<std::string>{}) << c.name;
    }
    {
      Engine::ScopedLogCapture capture;
      // The temporary task dies at the end of this statement, and the report must be in the log by
      // then, as no frame follows.
      c.failed();  // dropped without a look
      EXPECT_EQ(capture->Messages(Engine::LogType::Exception),
                std::vector<std::string>{"Unhandled exception in task: runtime_error: early"})
          << c.name;
    }
  }
}

TEST(TaskCompletionSource, SettingTwiceThrows) {
  TaskCompletionSource<int> source;
  source.SetResult(1);
  // A source settles once. Later attempts throw whichever way they try to settle it, and the first
  // result stays readable.
  EXPECT_THROW(source.SetResult(2), std::logic_error);
  EXPECT_THROW(source.SetCanceled(), std::logic_error);
  EXPECT_EQ(source.GetTask().GetResult(), 1);

  TaskCompletionSource<void> failed;
  failed.SetException(std::make_exception_ptr(std::runtime_error("x")));
  EXPECT_THROW(failed.SetResult(), std::logic_error);
  EXPECT_THROW(failed.GetTask().GetResult(), std::runtime_error);
}

TEST(Cancellation, CancellingAPendingDelayRaisesInTheAwaiter) {
  EngineHost host;
  CancellationTokenSource cts;
  std::string outcome = "pending";
  Task<void> waiting = CatchesCancellation(Engine::Async::Delay(500, cts.Token()), &outcome);
  host.StepFrames(5);
  EXPECT_EQ(outcome, "pending");
  cts.Cancel();
  EXPECT_EQ(outcome, "canceled: The operation was canceled.");
  // The cancelled delay leaves the scheduler at once instead of staying queued until its time is
  // up.
  EXPECT_EQ(host.Loop().GetScheduler().PendingCount(), 0u);

  // An already cancelled token fails the wait at once.
  Task<void> late = Engine::Async::Delay(10, cts.Token());
  EXPECT_TRUE(late.IsCanceled());
  EXPECT_THROW(late.GetResult(), OperationCanceledException);
}

TEST(Cancellation, RegistrationsRunOnceAndLinkedSourcesFollow) {
  CancellationTokenSource a;
  CancellationTokenSource b;
  auto linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
  int calls = 0;
  auto registration = linked.Token().Register([&] { ++calls; });
  int removedCalls = 0;
  {
    // A registration lasts as long as its handle: this one is withdrawn at the end of the block,
    // while the one on the linked token lives to the end of the test.
    auto removed = a.Token().Register([&] { ++removedCalls; });
  }
  // This already cancels the linked source and runs its callback. The two calls on the other
  // source find it cancelled, so the count stays at 1.
  b.Cancel();
  a.Cancel();
  a.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(removedCalls, 0);

  CancellationTokenSource disposed;
  disposed.Dispose();
  EXPECT_THROW(disposed.Cancel(), Engine::ObjectDisposedException);
}

TEST(WhenAll, CompletesWhenAllCompleteAndFailsFast) {
  EngineHost host;
  TaskCompletionSource<int> first;
  TaskCompletionSource<int> second;
  Task<std::vector<int>> all = Engine::Async::WhenAll(std::vector<Task<int>>{first.GetTask(), second.GetTask()});
  // The second task finishes first, yet the results keep the order of the tasks: {1, 2}, not {2,
  // 1}.
  second.SetResult(2);
  EXPECT_FALSE(all.IsCompleted());
  first.SetResult(1);
  ASSERT_TRUE(all.IsCompleted());
  EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2}));

  Engine::ScopedLogCapture capture;
  TaskCompletionSource<void> slow;
  TaskCompletionSource<void> failing;
  Task<void> failFast = Engine::Async::WhenAll(slow.GetTask(), failing.GetTask());
  failing.SetException(std::make_exception_ptr(std::runtime_error("first failure")));
  // One failure settles the combined task although the slow one is still pending.
  ASSERT_TRUE(failFast.IsFaulted());
  EXPECT_THROW(failFast.GetResult(), std::runtime_error);
  // The combined task has settled by now, but it still counts as the observer of this failure, so
  // nothing is logged.
  slow.SetException(std::make_exception_ptr(std::runtime_error("later failure")));
  EXPECT_EQ(capture->Count(Engine::LogType::Exception), 0u);

  EXPECT_TRUE(Engine::Async::WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());
}

TEST(WhenAny, CompletesWithTheFirstIndex) {
  EngineHost host;
  Task<int> any = Engine::Async::WhenAny(
      std::vector<Task<void>>{Engine::Async::Delay(200), Engine::Async::Delay(50), Engine::Async::Delay(100)});
  host.StepUntil([&] { return any.IsCompleted(); });
  // The result is the winner's position in the vector: the delay of 50 sits at index 1 and ends
  // before those of 100 and 200.
  EXPECT_EQ(any.GetResult(), 1);
}

TEST(WaitUntil, PollsOncePerFrameAfterAFalseStart) {
  EngineHost host;
  int polls = 0;
  bool open = false;
  // The condition is tried once inside the call and then once per frame: 1 poll at first, 1 + 3 =
  // 4 after three frames. The frame after it turns true completes the wait.
  Task<void> wait = Engine::Async::WaitUntil([&] {
    ++polls;
    return open;
  });
  EXPECT_EQ(polls, 1);
  host.StepFrames(3);
  EXPECT_EQ(polls, 4);
  open = true;
  host.StepFrame();
  EXPECT_TRUE(wait.IsCompleted());
  EXPECT_TRUE(Engine::Async::WaitUntil([] { return true; }).IsCompleted());
}

TEST(Task, WaitersOfATaskThatCanNeverCompleteAreReleased) {
  bool destroyed = false;
  bool resumed = false;
  {
    // Nothing else can complete this wait. When the source goes out of scope, the suspended
    // coroutine is destroyed: its locals are cleaned up, but the code after co_await does not run.
    TaskCompletionSource<void> abandoned;
    WaitsHolding(abandoned.GetTask(), &destroyed, &resumed).Forget();
    EXPECT_FALSE(destroyed);
  }
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(resumed);

  destroyed = false;
  {
    // The same holds for a host that goes away with a delay still pending.
    EngineHost host;
    WaitsHolding(Engine::Async::Delay(10000), &destroyed, &resumed).Forget();
    host.StepFrames(2);
  }
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(resumed);
}

TEST(MainThreadQueue, RunsWorkPostedFromAnotherThreadAtTheNextFrame) {
  EngineHost host;
  bool ran = false;
  std::thread worker([&] { host.Loop().GetMainThreadQueue().Post([&] { ran = true; }); });
  // After the join the work has surely been posted, so a flag that is still false shows that Post
  // queues it for the frame instead of running it on the worker.
  worker.join();
  EXPECT_FALSE(ran);
  host.StepFrame();
  EXPECT_TRUE(ran);
}
