#pragma once

#include "persistence/time/counters/StopWatch.hpp"

namespace BrannicGames::EpochTime::TimeCounter {

// A stopwatch on the device's clock; it needs no connection.
class OfflineStopwatch : public StopWatch {
 public:
  static inline const std::string SavePrefix = "OFFLINE_STOPWATCH";
  OfflineStopwatch(std::string id, std::shared_ptr<IPersistentData> persistentData, std::shared_ptr<ILogger> logger);
};

}  // namespace BrannicGames::EpochTime::TimeCounter
