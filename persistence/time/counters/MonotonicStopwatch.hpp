#pragma once

#include "persistence/database/DateTime.hpp"

namespace BrannicGames::EpochTime::TimeCounter {

// Measures running time on the frame loop's monotonic real clock (the steady clock without a
// loop), so the device's wall clock being moved has no effect and tests drive it with frames.
class MonotonicStopwatch {
 public:
  void Start();
  void Stop();
  void Reset();
  bool IsRunning() const { return running_; }
  Database::DateTimeTicks Elapsed() const;

 private:
  static double NowSeconds();

  bool running_ = false;
  double startedAt_ = 0.0;
  double accumulated_ = 0.0;
};

}  // namespace BrannicGames::EpochTime::TimeCounter
