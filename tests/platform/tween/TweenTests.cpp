/*
 * Runs tweens on a frame loop of 60 frames a second and checks their values, callbacks and state
 * at exact frame counts. Probe records each value a float tween sets and counts its updates and
 * completions, and AwaitTween turns the way a tween ends into a string. The tests create their
 * tweens after the host, step it, and then compare; a 0.5 s tween therefore takes 30 frames. Kill,
 * Complete, a destroyed target and a throwing callback are the ways to end one early.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/tween/TransformTweens.hpp"
#include "platform/tween/Tween.hpp"
#include "tests/platform/tween/TweenHost.hpp"

using Engine::Ease;
using Engine::Task;
using Engine::Tween;
using Engine::Vector3;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::TweenHost;

namespace {

// What a float tween did, frame by frame.
struct Probe {
  std::vector<float> values;
  int updates = 0;
  int completions = 0;

  // The callbacks hold this, so the probe must outlive the tween and not move. The linear ease
  // makes values easy to work out; a later SetEase on the returned tween replaces it.
  Tween Start(float from, float to, double duration) {
    return Tween::To(from, to, duration, [this](const float& v) { values.push_back(v); })
        .SetEase(Ease::Linear)
        .OnUpdate([this] { ++updates; })
        .OnComplete([this] { ++completions; });
  }
  float last() const { return values.empty() ? -1.0f : values.back(); }
  float peak() const { return values.empty() ? -1.0f : *std::max_element(values.begin(), values.end()); }
};

// The tween is taken by value and so lives in the coroutine's frame; outcome is a bare pointer,
// and its string must outlive the wait. A tween that ends without completing surfaces here as
// OperationCanceledException.
Task<void> AwaitTween(Tween tween, std::string* outcome) {
  try {
    co_await tween.AwaitCompletion();
    *outcome = "completed";
  } catch (const Engine::OperationCanceledException&) {
    *outcome = "canceled";
  }
}

}  // namespace

TEST(Tween, OutBackReachesItsTargetAfterHalfASecondOfGameTime) {
  TweenHost fixture;
  EngineHost& host = fixture.host;
  Probe probe;
  Tween tween = probe.Start(0.0f, 10.0f, 0.5).SetEase(Ease::OutBack);

  host.StepFrames(29);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsComplete());
  EXPECT_NE(probe.last(), 10.0f);
  EXPECT_EQ(probe.completions, 0);
  // OutBack carries the value past its target on the way.
  EXPECT_GT(probe.peak(), 10.5f);

  host.StepFrame();  // frame 30: 0.5 s
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(probe.last(), 10.0f);
  // One value a frame, the first on frame 1: creating the tween sets nothing by itself.
  EXPECT_EQ(probe.values.size(), 30u);
  EXPECT_EQ(probe.updates, 30);
  EXPECT_EQ(probe.completions, 1);

  host.StepFrames(10);
  EXPECT_EQ(probe.values.size(), 30u);
  EXPECT_EQ(probe.completions, 1);
}

TEST(Tween, ScaledTimeHoldsAtTimeScaleZeroWhileUnscaledGoesOn) {
  TweenHost fixture;
  EngineHost& host = fixture.host;
  Probe scaled;
  Probe unscaled;
  Tween a = scaled.Start(0.0f, 1.0f, 0.5);
  Tween b = unscaled.Start(0.0f, 1.0f, 0.5).SetUnscaled();

  host.StepFrames(6);  // 0.1 s
  const float heldAt = scaled.last();
  // Linear, 0.1 s of 0.5 s: a fifth of the way.
  EXPECT_NEAR(heldAt, 0.2f, 1e-5f);

  Engine::Time::SetTimeScale(0.0f);
  // 6 + 24 frames make the full 0.5 s for the unscaled tween, while the scaled one gains nothing.
  host.StepFrames(24);
  EXPECT_FLOAT_EQ(scaled.last(), heldAt);
  EXPECT_TRUE(a.IsActive());
  EXPECT_TRUE(b.IsComplete());
  EXPECT_EQ(unscaled.last(), 1.0f);

  Engine::Time::SetTimeScale(1.0f);
  // The time spent at scale zero does not count: the scaled tween still needs the 24 frames it had
  // left.
  host.StepFrames(24);
  EXPECT_TRUE(a.IsComplete());
  EXPECT_EQ(scaled.last(), 1.0f);
}

TEST(Tween, KillStopsWhereItStandsAndCompleteJumpsToTheEnd) {
  TweenHost fixture;
  EngineHost& host = fixture.host;
  Probe killed;
  Probe completed;
  std::string killedOutcome = "waiting";
  std::string completedOutcome = "waiting";
  Tween k = killed.Start(0.0f, 1.0f, 0.5);
  Tween c = completed.Start(0.0f, 1.0f, 0.5).SetEase(Ease::OutExpo);
  AwaitTween(k, &killedOutcome).Forget();
  AwaitTween(c, &completedOutcome).Forget();

  host.StepFrames(15);
  const float stoodAt = killed.last();
  k.Kill();
  // No frame is stepped between these two calls and the checks below, so the end value, the
  // completion callback and both awaiters must all be handled inside the calls themselves.
  c.Complete();
  EXPECT_EQ(completed.last(), 1.0f);
  EXPECT_EQ(completed.completions, 1);
  EXPECT_EQ(completedOutcome, "completed");
  EXPECT_TRUE(c.IsComplete());
  EXPECT_EQ(killedOutcome, "canceled");
  EXPECT_FALSE(k.IsActive());
  EXPECT_FALSE(k.IsComplete());

  host.StepFrames(30);
  EXPECT_EQ(killed.last(), stoodAt);
  // One value for each of the 15 frames: Kill adds none of its own.
  EXPECT_EQ(killed.values.size(), 15u);
  EXPECT_EQ(killed.completions, 0);
  EXPECT_EQ(completed.completions, 1);
  // Neither acts again once ended.
  k.Complete();
  // A kill after the end must not turn a completed tween into a canceled one.
  c.Kill();
  EXPECT_EQ(killed.completions, 0);
  EXPECT_TRUE(c.IsComplete());
  // Awaiting an ended tween does not wait.
  std::string late = "waiting";
  // No frame follows, so the coroutine has to run through to its end within this call.
  AwaitTween(c, &late).Forget();
  EXPECT_EQ(late, "completed");
}

TEST(Tween, DelayFollowsTheDelayRuleThenTheValueMoves) {
  TweenHost fixture;
  EngineHost& host = fixture.host;
  Probe probe;
  Tween tween = probe.Start(2.0f, 4.0f, 0.25).SetDelay(0.25);

  // 14 frames are 0.233 s, still inside the delay, and the setter has not been called at all.
  host.StepFrames(14);
  EXPECT_TRUE(probe.values.empty());
  EXPECT_TRUE(tween.IsActive());
  host.StepFrame();  // 0.25 s: the delay is over and the value starts from its start
  ASSERT_EQ(probe.values.size(), 1u);
  EXPECT_FLOAT_EQ(probe.last(), 2.0f);
  // The frame that ended the delay moved nothing, so the 0.25 s of movement takes 15 more frames:
  // 14 leave it unfinished, and the next one ends it at 0.5 s in all.
  host.StepFrames(14);
  EXPECT_FALSE(tween.IsComplete());
  host.StepFrame();  // 0.5 s
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_EQ(probe.last(), 4.0f);
}

TEST(Tween, StopsSilentlyOnceItsTargetIsDestroyed) {
  TweenHost fixture;
  EngineHost& host = fixture.host;
  Engine::GameObject* object = host.Scenes().CreateGameObject("Panel");
  Vector3 scale = Vector3::zero();
  int completions = 0;
  std::string outcome = "waiting";
  // The setter writes a local variable and never touches the object. Only SetTarget ties the tween
  // to the object's life.
  Tween tween = Tween::To(Vector3::zero(), Vector3::one(), 0.5, [&](const Vector3& v) { scale = v; })
                    .SetTarget(object)
                    .OnComplete([&] { ++completions; });
  AwaitTween(tween, &outcome).Forget();

  host.StepFrames(10);
  const Vector3 stoodAt = scale;
  EXPECT_GT(stoodAt.x, 0.0f);
  Engine::Object::Destroy(object);
  // The tween had 20 frames left, so 30 would have finished it had it outlived its target.
  host.StepFrames(30);
  EXPECT_EQ(scale, stoodAt);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.IsComplete());
  EXPECT_EQ(outcome, "canceled");
}

TEST(Tween, ColorAndVectorValuesInterpolateChannelByChannelWithOutQuadUnlessEased) {
  TweenHost fixture;
  EngineHost& host = fixture.host;
  Engine::Color color;
  Engine::Vector2 position;
  // Neither returned handle is kept: a tween runs on without one.
  Tween::To(Engine::Color::Clear(), Engine::Color{1.0f, 0.5f, 0.0f, 1.0f}, 0.5,
            [&](const Engine::Color& c) { color = c; })
      .SetEase(Ease::Linear);
  // No ease is set here, so this one takes the default. At half time OutQuad gives 1 - 0.5 * 0.5 =
  // 0.75, hence 4 * 0.75 = 3 and -2 * 0.75 = -1.5 below.
  Tween::To(Engine::Vector2{0, 0}, Engine::Vector2{4, -2}, 0.5, [&](const Engine::Vector2& v) { position = v; });
  host.StepFrames(15);
  EXPECT_NEAR(color.r, 0.5f, 1e-5f);
  EXPECT_NEAR(color.g, 0.25f, 1e-5f);
  EXPECT_NEAR(color.a, 0.5f, 1e-5f);
  // Halfway through OutQuad, three quarters of the way.
  EXPECT_NEAR(position.x, 3.0f, 1e-5f);
  EXPECT_NEAR(position.y, -1.5f, 1e-5f);
  host.StepFrames(15);
  // Exact comparison: the last frame must land on the target itself, with no rounding left from
  // the steps.
  EXPECT_EQ(color, (Engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));
  EXPECT_EQ(position, (Engine::Vector2{4, -2}));
}

TEST(Tween, TransformTweensStartFromWhereTheTransformStandsWhenTheyStartMoving) {
  TweenHost fixture;
  EngineHost& host = fixture.host;
  Engine::GameObject* parent = host.Scenes().CreateGameObject("Board");
  Engine::GameObject* card = host.Scenes().CreateGameObject("Card", parent);
  // The parent's offset keeps world and local positions apart: the world target {10, 6, 0} is {0,
  // 6, 0} inside the parent.
  parent->transform().SetPosition({10, 0, 0});
  Tween scale = Engine::TransformTweens::ScaleTo(card->transform(), Vector3::one(), 0.2).SetEase(Ease::Linear);
  Tween move = Engine::TransformTweens::MoveTo(card->transform(), {10, 6, 0}, 0.5).SetDelay(0.1);
  card->transform().SetLocalScale({3, 3, 3});  // before the first step: the scale starts here
  host.StepFrames(3);
  card->transform().SetLocalPosition({0, 2, 0});  // moved by something else during the delay
  host.StepFrames(3);
  // 6 of 12 frames, linear from 3 to 1, give 2. Had the start been read when the tween was
  // created, before the scale was set to 3, the value would differ.
  EXPECT_NEAR(card->transform().localScale().x, 2.0f, 1e-5f);
  host.StepFrames(6);  // 0.2 s: the scale is done; the move has run 0.1 s of its 0.5 s
  EXPECT_TRUE(scale.IsComplete());
  EXPECT_EQ(card->transform().localScale(), Vector3::one());
  // The move starts from y = 2, set during its delay, and has 4 to go. A fifth of the time under
  // OutQuad is 1 - 0.8 * 0.8 = 0.36 of the way, so y is about 3.44.
  EXPECT_NEAR(card->transform().localPosition().y, 2.0f + 4.0f * Engine::EaseValue(Ease::OutQuad, 0.2f), 1e-4f);
  // 36 frames in all: 0.1 s of delay and 0.5 s of movement.
  host.StepFrames(24);
  EXPECT_TRUE(move.IsComplete());
  EXPECT_EQ(card->transform().position(), (Vector3{10, 6, 0}));
  EXPECT_EQ(card->transform().localPosition(), (Vector3{0, 6, 0}));
}

TEST(Tween, AThrowingCallbackEndsTheTweenLogsItsErrorAndStillReleasesAwaiters) {
  TweenHost fixture;
  EngineHost& host = fixture.host;
  Engine::ScopedLogCapture log;
  std::string completedOutcome = "waiting";
  std::string failedOutcome = "waiting";
  Tween throwsOnComplete = Tween::To(0.0f, 1.0f, 0.1, [](const float&) {}).OnComplete([] {
    throw std::runtime_error("complete failed");
  });
  int steps = 0;
  // One call a frame, so the third frame throws, long before the 30 the tween would need.
  Tween throwsInSetter = Tween::To(0.0f, 1.0f, 0.5, [&](const float&) {
    if (++steps == 3) throw std::runtime_error("setter failed");
  });
  AwaitTween(throwsOnComplete, &completedOutcome).Forget();
  AwaitTween(throwsInSetter, &failedOutcome).Forget();

  host.StepFrames(30);
  // The value had reached its end before the callback threw, so this tween counts as completed;
  // the one that fails in its setter never got there and counts as canceled.
  EXPECT_TRUE(throwsOnComplete.IsComplete());
  EXPECT_EQ(completedOutcome, "completed");
  EXPECT_FALSE(throwsInSetter.IsActive());
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(failedOutcome, "canceled");
  // In order of time, not of creation: the setter fails on frame 3, the completion on frame 6.
  EXPECT_EQ(log->Messages(Engine::LogType::Exception),
            (std::vector<std::string>{"Unhandled exception in task: runtime_error: setter failed",
                                      "Unhandled exception in task: runtime_error: complete failed"}));
}

TEST(Tween, RefusesBadTimes) {
  TweenHost running;
  auto set = [](const float&) {};
  EXPECT_THROW(Tween::To(0.0f, 1.0f, -1.0, set), std::invalid_argument);
  // NaN needs its own case because every ordered comparison with it is false: a plain test for
  // less than zero would let it pass.
  EXPECT_THROW(Tween::To(0.0f, 1.0f, std::nan(""), set), std::invalid_argument);
  // The duration is valid here, so the exception has to come from SetDelay.
  EXPECT_THROW(Tween::To(0.0f, 1.0f, 1.0, set).SetDelay(-0.5), std::invalid_argument);
}
