#pragma once

#include <optional>
#include <string>

#include "persistence/time/clocks/ClockInfo.hpp"

namespace BrannicGames::Clock {

// Named periods of real time that survive restarts.
class IRealWorldClocks {
 public:
  virtual ~IRealWorldClocks() = default;
  // Replaces any clock of that id; all clocks are saved.
  virtual ClockInfo SetClock(const std::string& id, Database::DateTime startTime, Database::DateTime endTime) = 0;
  // From now to now plus the offset.
  virtual ClockInfo SetClock(const std::string& id, double offsetInSeconds) = 0;
  // None, with a log line, for an unknown id.
  virtual std::optional<ClockInfo> GetClock(const std::string& id) = 0;
  virtual void RemoveClock(const std::string& id) = 0;
};

}  // namespace BrannicGames::Clock
