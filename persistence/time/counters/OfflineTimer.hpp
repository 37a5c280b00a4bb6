#pragma once

#include "persistence/time/counters/Timer.hpp"

namespace BrannicGames::EpochTime::TimeCounter {

// A countdown on the device's clock; it needs no connection.
class OfflineTimer : public Timer {
 public:
  static inline const std::string SavePrefix = "OFFLINE_TIMER";
  OfflineTimer(std::string id, std::shared_ptr<IPersistentData> persistentData, std::shared_ptr<ILogger> logger);
};

}  // namespace BrannicGames::EpochTime::TimeCounter
