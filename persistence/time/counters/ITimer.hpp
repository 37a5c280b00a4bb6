#pragma once

#include "persistence/time/counters/ITimeCounter.hpp"

namespace BrannicGames::EpochTime::TimeCounter {

// A countdown over a stopwatch; it completes once its seconds have passed on its time source.
class ITimer : public ITimeCounter {
 public:
  // Starts the countdown (or brings back the stored one) and gives the seconds that remain.
  virtual Engine::Task<std::optional<int64_t>> TryStart(int64_t secondsToCount,
                                                        std::optional<int64_t> overrideNowUnixTimestamp = std::nullopt) = 0;
};

}  // namespace BrannicGames::EpochTime::TimeCounter
