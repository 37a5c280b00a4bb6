#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "persistence/time/counters/IStopWatch.hpp"
#include "persistence/time/counters/ITimer.hpp"

namespace BrannicGames::EpochTime::TimeCounter {

// Makes counters by id and keeps them; online ones are listed in the key-value data so that
// the next session restarts them.
class ITimeCounterFactory {
 public:
  virtual ~ITimeCounterFactory() = default;
  virtual std::shared_ptr<IStopWatch> GetStopwatch(const std::string& id, bool isOnline) = 0;
  virtual std::shared_ptr<ITimer> GetTimer(const std::string& id, int64_t secondsToCount, bool isOnline) = 0;
  virtual void ResetStopwatch(const std::string& id) = 0;
  virtual void ResetTimer(const std::string& id) = 0;
  virtual void ResetAllStopwatches() = 0;
  virtual void ResetAllTimers() = 0;
};

}  // namespace BrannicGames::EpochTime::TimeCounter
