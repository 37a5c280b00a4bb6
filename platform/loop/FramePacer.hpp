#pragma once

namespace Engine {

// The executable's frame pacing, kept apart from any clock so a table of wall times can test
// it: wall time in, the frame's step and the wait before the next frame out.
//
// Frames keep to a fixed rate on a schedule that advances one frame at a time: a frame that
// ends early waits for its slot, so short sleeps do not drift the rate. A frame that ends late
// does not try to catch up (a burst of unwaited frames after a stall would only make the next
// stall worse): the schedule starts again from the moment it ended. The frame loop itself turns
// each step into its fixed steps and caps a long one (its maximum delta), so the step handed
// out here is the real wall time since the previous frame.
//
// During the start-up, a frame that left work for the next one (an asset load, a save
// request) is followed at once: pacing those frames would make the player wait a frame for
// each. The schedule then starts again from that frame's end.
class FramePacer {
 public:
  // `start` is the wall time (seconds, any origin) at which the first frame begins.
  FramePacer(double frameSeconds, double start) : frameSeconds_(frameSeconds), slot_(start) {}

  // The seconds the frame beginning at `now` steps the loop by: one frame for the first (it
  // has no previous frame to measure from), then the wall time since the previous one began.
  double StepSeconds(double now) {
    const double step = started_ ? now - lastBegin_ : frameSeconds_;
    started_ = true;
    lastBegin_ = now;
    return step;
  }

  // The seconds to wait after the frame that ended at `now` before the next one begins; zero
  // for at once. `followAtOnce` is the start-up's "work is left for the next frame".
  double WaitSeconds(double now, bool followAtOnce) {
    slot_ += frameSeconds_;
    if (followAtOnce || slot_ <= now) {
      slot_ = now;
      return 0.0;
    }
    return slot_ - now;
  }

  double FrameSeconds() const { return frameSeconds_; }

 private:
  double frameSeconds_;
  // When the next frame is due: the previous one's slot plus a frame.
  double slot_;
  double lastBegin_ = 0.0;
  bool started_ = false;
};

}  // namespace Engine
