/*
 * Drives a timeline of three tracks, by direct evaluation and by frames, and checks what its
 * setters receive. ChainedTimeline owns both the timeline and the fields it writes. Evaluate and
 * JumpToEnd act at once, while Play advances with the host's frames, 60 to a second. The
 * completion count ties the tests together: it rises when a play ends, not when values are merely
 * set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/loop/Time.hpp"
#include "platform/tween/Timeline.hpp"
#include "tests/platform/tween/TweenHost.hpp"

using Engine::Ease;
using Engine::Timeline;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::TweenHost;

namespace {

// x goes 0 → 10 over 0..1 s and then 10 → 20 over 1..2 s (two chained tracks of one value);
// y goes 0 → 1 over 0.5..1.5 s with OutQuad.
struct ChainedTimeline {
  // No track yields -1, so a field still at -1 was not written.
  float x = -1.0f;
  float y = -1.0f;
  int completions = 0;
  Timeline timeline;

  // The callbacks hold this, so the object must stay at its address as long as the timeline can
  // call them.
  ChainedTimeline() {
    // The later x track is added first, so the result must not depend on the order of adding: at t
    // = 0.5 x is 5, not the 10 this track starts from.
    timeline.Add(1.0, 1.0, 10.0f, 20.0f, [this](const float& v) { x = v; })
        .Add(0.0, 1.0, 0.0f, 10.0f, [this](const float& v) { x = v; })
        .Add(0.5, 1.0, 0.0f, 1.0f, [this](const float& v) { y = v; }, Ease::OutQuad);
    timeline.SetOnComplete([this] { ++completions; });
  }
};

}  // namespace

TEST(Timeline, EvaluatePutsEveryTrackWhereItStandsAtThatTime) {
  ChainedTimeline f;
  EXPECT_DOUBLE_EQ(f.timeline.Duration(), 2.0);
  struct Case {
    double t;
    float x;
    float y;
  };
  // Out of order on purpose: evaluating goes back as well as forward.
  const std::vector<Case> cases = {{0.5, 5.0f, 0.0f},  {1.0, 10.0f, 0.75f}, {0.0, 0.0f, 0.0f}, {1.5, 15.0f, 1.0f},
                                   {2.0, 20.0f, 1.0f}, {0.25, 2.5f, 0.0f},  {5.0, 20.0f, 1.0f}, {-1.0, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    // A track must write even before its start: t = 0.25 comes after a case that left y at 1, and
    // expects 0.
    f.timeline.Evaluate(c.t);
    EXPECT_NEAR(f.x, c.x, 1e-5f) << "t = " << c.t;
    EXPECT_NEAR(f.y, c.y, 1e-5f) << "t = " << c.t;
  }
  EXPECT_DOUBLE_EQ(f.timeline.Time(), 0.0);
  EXPECT_FALSE(f.timeline.IsPlaying());
  EXPECT_EQ(f.completions, 0);
}

TEST(Timeline, PlayStopAndPlayAgainResumesAndCompletesOnce) {
  TweenHost fixture;
  EngineHost& host = fixture.host;
  ChainedTimeline f;
  f.timeline.Play();
  EXPECT_TRUE(f.timeline.IsPlaying());
  EXPECT_EQ(f.x, 0.0f);

  host.StepFrames(60);
  EXPECT_NEAR(f.x, 10.0f, 1e-4f);
  f.timeline.Stop();
  EXPECT_FALSE(f.timeline.IsPlaying());
  host.StepFrames(30);
  EXPECT_NEAR(f.x, 10.0f, 1e-4f);
  EXPECT_NEAR(f.timeline.Time(), 1.0, 1e-6);

  f.timeline.Play();
  // 60 + 59 frames is one short of the 2 s.
  host.StepFrames(59);
  EXPECT_EQ(f.completions, 0);
  host.StepFrame();
  EXPECT_EQ(f.completions, 1);
  EXPECT_EQ(f.x, 20.0f);
  EXPECT_EQ(f.y, 1.0f);
  EXPECT_FALSE(f.timeline.IsPlaying());
  host.StepFrames(60);
  EXPECT_EQ(f.completions, 1);
}

TEST(Timeline, JumpToEndLandsOnEveryEndAndCompletesOnlyAPlay) {
  TweenHost fixture;
  EngineHost& host = fixture.host;
  ChainedTimeline f;
  f.timeline.JumpToEnd();  // not playing: the values only
  EXPECT_EQ(f.x, 20.0f);
  EXPECT_EQ(f.y, 1.0f);
  EXPECT_EQ(f.completions, 0);

  f.timeline.Play();  // standing at the end, so from the start
  EXPECT_EQ(f.x, 0.0f);
  host.StepFrames(30);
  f.timeline.JumpToEnd();
  EXPECT_EQ(f.x, 20.0f);
  EXPECT_EQ(f.y, 1.0f);
  EXPECT_EQ(f.completions, 1);
  EXPECT_FALSE(f.timeline.IsPlaying());
  // A marker: any later write by the ended timeline would replace it.
  f.x = -1.0f;
  host.StepFrames(120);
  EXPECT_EQ(f.x, -1.0f);
  EXPECT_EQ(f.completions, 1);
}

TEST(Timeline, PlaysOnUnscaledTimeWhenAsked) {
  TweenHost fixture;
  EngineHost& host = fixture.host;
  ChainedTimeline f;
  Engine::Time::SetTimeScale(0.0f);
  f.timeline.Play(Engine::TimeDomain::Unscaled);
  host.StepFrames(120);
  EXPECT_EQ(f.completions, 1);
  EXPECT_EQ(f.x, 20.0f);
}
