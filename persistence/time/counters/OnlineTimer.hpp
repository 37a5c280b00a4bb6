#pragma once

#include "persistence/time/counters/Timer.hpp"

namespace BrannicGames::EpochTime::TimeCounter {

// A countdown on the server's time; it needs a working connection to start.
class OnlineTimer : public Timer {
 public:
  static inline const std::string SavePrefix = "ONLINE_TIMER";
  OnlineTimer(std::string id, std::shared_ptr<IPersistentData> persistentData, std::shared_ptr<ILogger> logger,
              std::shared_ptr<Internet::IInternetConnection> internetConnection);
};

}  // namespace BrannicGames::EpochTime::TimeCounter
