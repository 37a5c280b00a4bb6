/*
 * Exercises an awaiter that waits for a condition by polling it as frames are stepped, and checks
 * when it resumes and with what outcome. Each wait is started through one helper coroutine, which
 * turns the outcome into text so that success, cancellation and failure can be compared as
 * strings. The engine host has to exist before a wait starts, since stepping its frames is what
 * moves the polls on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app_core/async_tools/ConditionalAwaiter.hpp"
#include "platform/async/Task.hpp"
#include "platform/loop/Time.hpp"
#include "tests/support/EngineHost.hpp"

using BrannicGames::AsyncTools::ConditionalAwaiter;
using Vantorel::Testing::EngineHost;

namespace {

// The awaiter is taken by value, so the coroutine keeps its own copy while suspended.
Engine::Task<std::string> AwaitCondition(ConditionalAwaiter awaiter) {
  try {
    co_await awaiter;
    co_return "resumed";
  } catch (const Engine::OperationCanceledException&) {
    co_return "canceled";
  } catch (const std::exception& error) {
    co_return std::string("failed: ") + error.what();
  }
}

}  // namespace

TEST(ConditionalAwaiter, AConditionAlreadyTrueCompletesWithoutAPause) {
  EngineHost host;
  int tests = 0;
  ConditionalAwaiter awaiter([&] {
    ++tests;
    return true;
  });
  Engine::Task<std::string> waiting = AwaitCondition(awaiter);
  ASSERT_TRUE(waiting.IsCompleted());
  EXPECT_EQ(waiting.GetResult(), "resumed");
  int continuations = 0;
  // The count is read right after this call, so with a true condition the continuation has to run
  // inside it.
  awaiter.OnCompleted([&] { ++continuations; });
  EXPECT_EQ(continuations, 1);
}

TEST(ConditionalAwaiter, ResumesOnThePollAfterTheConditionTurnedTrue) {
  EngineHost host;
  const double start = Engine::Time::realtimeSinceStartupAsDouble();
  bool done = false;
  int tests = 0;
  ConditionalAwaiter awaiter([&] {
    ++tests;
    return done;
  });
  Engine::Task<std::string> waiting = AwaitCondition(awaiter);
  double resumedAt = -1;
  // 10 ms frames: the condition turns true at 250 ms, the polls run every 100 ms.
  for (int frame = 0; frame < 60 && !waiting.IsCompleted(); ++frame) {
    host.StepFrame(0.01);
    // The flag rises after the frame at 250 ms has run, so the poll at 300 ms is the first to see
    // it. The 1e-9 absorbs rounding from adding up 0.01 steps.
    if (Engine::Time::realtimeSinceStartupAsDouble() - start >= 0.25 - 1e-9) done = true;
    if (waiting.IsCompleted()) resumedAt = Engine::Time::realtimeSinceStartupAsDouble() - start;
  }
  ASSERT_TRUE(waiting.IsCompleted());
  EXPECT_EQ(waiting.GetResult(), "resumed");
  EXPECT_NEAR(resumedAt, 0.3, 0.011);
  EXPECT_LE(tests, 6);  // never more often than the delay, plus the awaiter's own test
}

TEST(ConditionalAwaiter, CancellationOrAThrowingConditionResumesTheAwaiterWithTheFailure) {
  EngineHost host;
  Engine::CancellationTokenSource source;
  ConditionalAwaiter cancelled([] { return false; }, source.Token());
  Engine::Task<std::string> waitingForCancel = AwaitCondition(cancelled);
  host.StepFrames(3);
  EXPECT_FALSE(waitingForCancel.IsCompleted());
  source.Cancel();
  host.StepFrame();
  ASSERT_TRUE(waitingForCancel.IsCompleted());
  EXPECT_EQ(waitingForCancel.GetResult(), "canceled");

  int tests = 0;
  ConditionalAwaiter throwing([&] {
    // The first two tests return false, so the exception comes from a poll, not from the test made
    // as the wait starts.
    if (++tests >= 3) throw std::runtime_error("sensor gone");
    return false;
  });
  Engine::Task<std::string> waitingForFailure = AwaitCondition(throwing);
  EXPECT_EQ(host.StepUntil([&] { return waitingForFailure.IsCompleted(); }, 100) >= 0, true);
  EXPECT_EQ(waitingForFailure.GetResult(), "failed: sensor gone");
}
