#pragma once

#include "persistence/time/counters/ITimeCounter.hpp"

namespace BrannicGames::EpochTime::TimeCounter {

class IStopWatch : public ITimeCounter {
 public:
  // Starts the stopwatch, or brings back the one stored by an earlier session; call it in
  // every session. Gives the elapsed seconds, or none when the time source fails.
  virtual Engine::Task<std::optional<int64_t>> TryStart(std::optional<int64_t> forcedNowUnixTimestamp = std::nullopt) = 0;
};

}  // namespace BrannicGames::EpochTime::TimeCounter
