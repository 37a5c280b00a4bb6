/*
 * Drives the frame loop by hand through a test host and checks what runs in a frame, in which
 * order and how time advances. Hooks, posted items and awaited tasks write into shared lists or
 * counters, which are compared after a known number of frames. Delays and fixed steps are checked
 * against scaled, unscaled and real time. Further tests cover exceptions thrown inside a frame,
 * the quit sequence and which loop is current. Tests that set no time scale count on a new host
 * starting at scale 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Async.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/loop/FixedStepAccumulator.hpp"
#include "platform/loop/Time.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::FramePhase;
using Engine::Task;
using Engine::TimeDomain;
using Vantorel::Testing::EngineHost;

namespace {

// Writes the name at the moment the wait resumes, which shows the point in the frame where that
// happens. The task and the name are taken by value because the coroutine outlives the call; the
// list is a reference and must outlive the coroutine.
Task<void> Record(Task<void> wait, std::vector<std::string>& out, std::string name) {
  co_await wait;
  out.push_back(std::move(name));
}

}  // namespace

TEST(FrameLoop, RunsPhasesInOrder) {
  EngineHost host;
  auto& loop = host.Loop();
  std::vector<std::string> order;
  loop.AddHook(FramePhase::Input, [&] { order.push_back("input"); });
  loop.AddHook(FramePhase::FixedUpdate, [&] { order.push_back("fixed"); });
  loop.AddHook(FramePhase::Update, [&] { order.push_back("update"); });
  loop.AddHook(FramePhase::LateUpdate, [&] { order.push_back("late"); });
  loop.AddHook(FramePhase::Render, [&] { order.push_back("render"); });
  loop.AddHook(FramePhase::Destroy, [&] { order.push_back("destroy"); });

  loop.GetMainThreadQueue().Post([&] { order.push_back("posted"); });
  auto a = Record(Engine::Async::WaitForFixedUpdate(), order, "fixed-await");
  auto b = Record(Engine::Async::NextFrame(), order, "next-frame");
  auto c = Record(Engine::Async::Delay(0), order, "delay");
  // "posted", "input", "fixed" and "fixed-await" already make four entries when Update comes, so
  // the condition is met within this same frame.
  auto d = Record(Engine::Async::WaitUntil([&] { return order.size() > 3; }), order, "wait-until");
  auto e = Record(Engine::Async::WaitForEndOfFrame(), order, "end-of-frame");

  // The length is exactly one fixed step, so the fixed phase runs once. A shorter first frame
  // would leave "fixed" and "fixed-await" out.
  host.StepFrame(0.02);
  std::vector<std::string> expected{"posted",     "input", "fixed",      "fixed-await", "update", "next-frame",
                                    "delay",      "wait-until", "late", "render",      "end-of-frame", "destroy"};
  EXPECT_EQ(order, expected);
}

TEST(FrameLoop, AThrowingPostedItemIsLoggedAndTheRestOfItsBatchRuns) {
  EngineHost host;
  Engine::ScopedLogCapture capture;
  std::vector<std::string> order;
  auto& queue = host.Loop().GetMainThreadQueue();
  queue.Post([&] { order.push_back("first"); });
  queue.Post([] { throw std::runtime_error("download finished into a closed screen"); });
  // Something that is not a std::exception has neither type name nor message to show, and is
  // logged as "Exception: unknown exception".
  queue.Post([] { throw 42; });
  queue.Post([&] { order.push_back("last"); });
  host.Loop().AddHook(FramePhase::Update, [&] { order.push_back("update"); });

  EXPECT_NO_THROW(host.StepFrame());
  // "last" was posted behind both throwing items and still runs, before the Update phase of the
  // same frame.
  EXPECT_EQ(order, (std::vector<std::string>{"first", "last", "update"}));
  EXPECT_EQ(capture->Messages(Engine::LogType::Exception),
            (std::vector<std::string>{"runtime_error: download finished into a closed screen",
                                      "Exception: unknown exception"}));
  EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST(FrameLoop, AThrowingHookIsLoggedAndTheOtherHooksAndPhasesRun) {
  for (FramePhase phase : {FramePhase::Input, FramePhase::FixedUpdate, FramePhase::Update, FramePhase::LateUpdate,
                           FramePhase::Render, FramePhase::Destroy}) {
    EngineHost host;
    Engine::ScopedLogCapture capture;
    auto& loop = host.Loop();
    std::vector<std::string> order;
    // Registered first, so the hook behind it shows that the phase goes on after the exception.
    // When the phase under test is Destroy, both recording hooks run in it in the order they were
    // added, and the expected list stays the same.
    loop.AddHook(phase, [] { throw std::logic_error("hook failed"); });
    loop.AddHook(phase, [&] { order.push_back("same phase"); });
    loop.AddHook(FramePhase::Destroy, [&] { order.push_back("end of frame"); });

    EXPECT_NO_THROW(host.StepFrame(0.02)) << static_cast<int>(phase);  // one fixed step
    std::vector<std::string> expected{"same phase", "end of frame"};
    EXPECT_EQ(order, expected) << static_cast<int>(phase);
    EXPECT_EQ(capture->Messages(Engine::LogType::Exception), std::vector<std::string>{"logic_error: hook failed"})
        << static_cast<int>(phase);
  }
}

TEST(FrameLoop, ScaledDelayCompletesInTheFrameTheRuleNames) {
  struct Case {
    double timeScale;
    int delayMs;
    int expectedFrame;
  };
  // The default frame is 1/60 s, and a delay ends in the first frame whose summed scaled time
  // reaches it. 100 ms takes 6 frames at scale 1, 3 at scale 2 and 12 at scale 0.5. 17 ms is just
  // over one frame of 16.7 ms and takes 2, and a delay of 0 still waits for the next frame.
  for (Case c : {Case{1.0, 100, 6}, Case{2.0, 100, 3}, Case{1.0, 0, 1}, Case{0.5, 100, 12}, Case{1.0, 17, 2}}) {
    EngineHost host;
    Engine::Time::SetTimeScale(static_cast<float>(c.timeScale));
    Task<void> delay = Engine::Async::Delay(c.delayMs);
    int frames = host.StepUntil([&] { return delay.IsCompleted(); }, 100);
    EXPECT_EQ(frames, c.expectedFrame) << "scale " << c.timeScale << " delay " << c.delayMs;
  }
}

TEST(FrameLoop, GameTimeAdvancesByScaledDeltas) {
  EngineHost host;
  Engine::Time::SetTimeScale(2.0f);
  host.StepFrames(10, 0.016);
  // Ten frames of 0.016 s make 0.16 s unscaled and, at scale 2, 0.32 s of game time. The delta is
  // that of the last frame, 0.032.
  EXPECT_NEAR(Engine::Time::time(), 0.32, 1e-6);
  EXPECT_NEAR(Engine::Time::unscaledTime(), 0.16, 1e-6);
  EXPECT_NEAR(Engine::Time::deltaTime(), 0.032, 1e-6);
  EXPECT_EQ(Engine::Time::frameCount(), 10);
}

TEST(FrameLoop, TimeScaleZeroHoldsScaledTimeButNotRealTime) {
  EngineHost host;
  int fixedSteps = 0;
  host.Loop().AddHook(FramePhase::FixedUpdate, [&] { ++fixedSteps; });
  Engine::Time::SetTimeScale(0.0f);
  Task<void> scaled = Engine::Async::Delay(100);
  Task<void> unscaled = Engine::Async::Delay(100, TimeDomain::Unscaled);
  Task<void> real = Engine::Async::Delay(100, TimeDomain::Realtime);
  // Two seconds pass, twenty times the delay, so the scaled one can only be pending because its
  // time stands still.
  host.StepFrames(120);
  EXPECT_FALSE(scaled.IsCompleted());
  EXPECT_TRUE(unscaled.IsCompleted());
  EXPECT_TRUE(real.IsCompleted());
  EXPECT_EQ(fixedSteps, 0);
  EXPECT_EQ(Engine::Time::time(), 0.0f);

  Engine::Time::SetTimeScale(1.0f);
  // The full 100 ms is still to go, which is 6 frames at scale 1. Nothing was counted while the
  // scale was 0.
  EXPECT_EQ(host.StepUntil([&] { return scaled.IsCompleted(); }), 6);
}

TEST(FrameLoop, RealTimeDelayFollowsTheClockNotTheFrameDelta) {
  EngineHost host;
  Task<void> real = Engine::Async::Delay(1000, TimeDomain::Realtime);
  host.Clock().Advance(0.999);
  // The frame itself has no length, so only the clock can complete the delay: 0.999 s is too
  // early, and the further 0.001 s makes the full second.
  host.StepFrame(0.0);
  EXPECT_FALSE(real.IsCompleted());
  host.Clock().Advance(0.001);
  host.StepFrame(0.0);
  EXPECT_TRUE(real.IsCompleted());
}

TEST(FrameLoop, OneSecondAtScaleOneRunsFiftyFixedSteps) {
  EngineHost host;
  int fixedSteps = 0;
  host.Loop().AddHook(FramePhase::FixedUpdate, [&] {
    ++fixedSteps;
    // Inside a fixed hook the delta reads as the fixed step and not as the length of the frame.
    EXPECT_FLOAT_EQ(Engine::Time::deltaTime(), 0.02f);
  });
  host.StepFrames(60);
  // 60 frames of 1/60 s make one second, and 1 / 0.02 is 50. Rounding over the frames must not
  // lose or add a step.
  EXPECT_EQ(fixedSteps, 50);
}

TEST(FrameLoop, FixedStepsAreCappedByTheMaximumDelta) {
  EngineHost host;
  int fixedSteps = 0;
  host.Loop().AddHook(FramePhase::FixedUpdate, [&] { ++fixedSteps; });
  host.StepFrame(5.0);  // a hitch: only a third of a second is simulated
  // A third of a second holds 16 whole steps of 0.02 s, which use 0.32 s; the remaining 0.013 s is
  // too short for another.
  EXPECT_EQ(fixedSteps, 16);
  EXPECT_NEAR(Engine::Time::deltaTime(), 1.0 / 3.0, 1e-6);
}

TEST(FixedStepAccumulator, PlansStepsFromScaledTime) {
  struct Case {
    double accumulator, delta, fixed;
    int steps;
    double left;
  };
  // The delta is added to what was left over, whole steps are taken out and the rest is kept:
  // 0.016 + 0.016 = 0.032 gives one step of 0.02 and leaves 0.012. A fixed step of 0 plans no
  // steps and keeps nothing, where a plain division would fail.
  for (Case c : {Case{0.0, 0.016, 0.02, 0, 0.016}, Case{0.016, 0.016, 0.02, 1, 0.012}, Case{0.0, 0.02, 0.02, 1, 0.0},
                 Case{0.0, 0.1, 0.02, 5, 0.0}, Case{0.019, 0.0, 0.02, 0, 0.019}, Case{0.0, 0.5, 0.0, 0, 0.0}}) {
    auto plan = Engine::PlanFixedSteps(c.accumulator, c.delta, c.fixed);
    EXPECT_EQ(plan.steps, c.steps) << c.accumulator << " + " << c.delta;
    EXPECT_NEAR(plan.accumulator, c.left, 1e-9);
  }
}

TEST(FrameLoop, QuitCancelsTheQuitTokenOnce) {
  EngineHost host;
  int quitting = 0;
  host.Loop().OnQuitting().Add([&] { ++quitting; });
  auto token = host.Loop().QuitToken();
  // Quit only makes the request, and the application still counts as playing. NotifyQuitting is
  // what raises the event, cancels the token and ends play, and a second call does not raise the
  // event again.
  Engine::Application::Quit();
  EXPECT_TRUE(host.Loop().IsQuitRequested());
  EXPECT_TRUE(Engine::Application::isPlaying());
  host.Loop().NotifyQuitting();
  host.Loop().NotifyQuitting();
  EXPECT_EQ(quitting, 1);
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_FALSE(Engine::Application::isPlaying());
}

// Loops may end in any order: replacing a test host by a new one ends the older loop first.
// The current loop is always the newest one still alive, never one that has ended.
TEST(FrameLoop, TheCurrentLoopIsTheNewestStillAliveWhateverOrderLoopsEndIn) {
  // Declared before the loops built on it, so it is destroyed after them.
  Engine::ManualClock clock;
  auto first = std::make_unique<Engine::FrameLoop>(clock);
  auto second = std::make_unique<Engine::FrameLoop>(clock);
  EXPECT_EQ(Engine::FrameLoop::Current(), second.get());
  first.reset();
  EXPECT_EQ(Engine::FrameLoop::Current(), second.get());
  auto third = std::make_unique<Engine::FrameLoop>(clock);
  // The loop in the middle ends while a newer one is alive, so the current loop must not fall
  // back.
  second.reset();
  EXPECT_EQ(Engine::FrameLoop::Current(), third.get());
  third.reset();
  EXPECT_EQ(Engine::FrameLoop::Current(), nullptr);
}
