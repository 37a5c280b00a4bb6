/*
 * Feeds a frame pacer made-up begin and end times and checks the step and the wait it returns for
 * each frame. No real clock is read and nothing sleeps, so the results are exact up to rounding.
 * Each case is a run of consecutive frames, because the pacer carries its schedule from one frame
 * to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/loop/FramePacer.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kTolerance = 1e-9;

// One frame as the executable runs it: it begins at `begin`, ends at `end` (wall seconds), and
// may have left start-up work for the next frame.
struct Frame {
  double begin;
  double end;
  bool followAtOnce = false;
  // What the pacer should hand out for it.
  double step;
  double wait;
};

// The frames must be listed in time order; each begin time is when the previous frame's expected
// wait would have ended, or a little later.
struct Case {
  const char* name;
  std::vector<Frame> frames;
};

TEST(FramePacer, StepsByTheWallTimeAndWaitsForEachFramesSlot) {
  const Case cases[] = {
      {"on time: each frame waits out the rest of its slot, and the schedule does not drift",
       {{0.000, 0.005, false, kFrame, kFrame - 0.005},
        {kFrame, kFrame + 0.010, false, kFrame, kFrame - 0.010},
        {2 * kFrame + 0.001, 2 * kFrame + 0.002, false, kFrame + 0.001, kFrame - 0.002}}},
      {"late by a little: no wait, and the next slot is a frame after the late one ended",
       {{0.000, 0.020, false, kFrame, 0.0},
        {0.020, 0.021, false, 0.020, kFrame - 0.001}}},
      {"late by a lot: no burst of frames to catch up, the step is the whole gap (the loop caps it)",
       {{0.000, 0.005, false, kFrame, kFrame - 0.005},
        {kFrame, 2.0, false, kFrame, 0.0},
        {2.0, 2.001, false, 2.0 - kFrame, kFrame - 0.001},
        {2.0 + kFrame, 2.0 + kFrame + 0.001, false, kFrame, kFrame - 0.001}}},
      {"start-up frames with work left follow at once; the pace resumes from the last of them",
       {{0.000, 0.002, true, kFrame, 0.0},
        {0.002, 0.004, true, 0.002, 0.0},
        {0.004, 0.006, false, 0.002, kFrame - 0.002},
        {0.004 + kFrame, 0.005 + kFrame, false, kFrame, kFrame - 0.001}}},
      {"a start-up frame that only waits on a clock or the network keeps the pace",
       {{0.000, 0.001, true, kFrame, 0.0},
        {0.001, 0.002, false, 0.001, kFrame - 0.001},
        {0.001 + kFrame, 0.040, true, kFrame, 0.0}}},
      {"the first frame steps by one frame whatever the clock's origin",
       {{1000.0, 1000.001, false, kFrame, kFrame - 0.001}}},
  };
  for (const Case& c : cases) {
    // A new pacer for each case, started at the first frame's begin time. The first step is one
    // frame length even then, with no earlier frame to measure from.
    Engine::FramePacer pacer(kFrame, c.frames.front().begin);
    for (size_t i = 0; i < c.frames.size(); ++i) {
      const Frame& frame = c.frames[i];
      // The step is asked for at the beginning of a frame and the wait at its end, in the order a
      // running loop would.
      EXPECT_NEAR(pacer.StepSeconds(frame.begin), frame.step, kTolerance) << c.name << ", frame " << i;
      EXPECT_NEAR(pacer.WaitSeconds(frame.end, frame.followAtOnce), frame.wait, kTolerance)
          << c.name << ", frame " << i;
    }
  }
}

}  // namespace
