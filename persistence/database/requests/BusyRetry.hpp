#pragma once

#include <optional>

#include "platform/loop/Time.hpp"

namespace BrannicGames::Database::Requests {

// How long a request that meets a busy database (another connection holding the lock) keeps
// its place at the head of the queue. SQLite is given no busy wait, so a frame never waits on
// a lock; the request runs again on each later frame instead, until GiveUpAfterSeconds of real
// time have passed since its first busy attempt. Real time is the frame loop's clock, which
// neither the game's time scale nor a pause changes, so the bound is the same on every device
// and frame rate.
class BusyRetry {
 public:
  static constexpr double GiveUpAfterSeconds = 5.0;

  // Notes a busy attempt made in the current frame; true while the request is to run again.
  bool TryAgainLater() {
    const double now = Engine::Time::realtimeSinceStartupAsDouble();
    if (!firstBusyAt_) firstBusyAt_ = now;
    ++attempts_;
    return now - *firstBusyAt_ < GiveUpAfterSeconds;
  }

  int Attempts() const { return attempts_; }

 private:
  std::optional<double> firstBusyAt_;
  int attempts_ = 0;
};

}  // namespace BrannicGames::Database::Requests
