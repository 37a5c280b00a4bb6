#pragma once

#include "persistence/time/counters/StopWatch.hpp"

namespace BrannicGames::EpochTime::TimeCounter {

// A stopwatch on the server's time; every step needs a working connection.
class OnlineStopwatch : public StopWatch {
 public:
  static inline const std::string SavePrefix = "ONLINE_STOPWATCH";
  OnlineStopwatch(std::string id, std::shared_ptr<IPersistentData> persistentData, std::shared_ptr<ILogger> logger,
                  std::shared_ptr<Internet::IInternetConnection> internetConnection);
};

}  // namespace BrannicGames::EpochTime::TimeCounter
