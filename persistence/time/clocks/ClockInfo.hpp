#pragma once

#include <string>

#include "persistence/database/DateTime.hpp"

namespace BrannicGames::Clock {

// A named period of real time in UTC. The derived values are computed at each read against
// the device's current UTC time.
class ClockInfo {
 public:
  ClockInfo(std::string id, Database::DateTime startTime, Database::DateTime endTime);

  const std::string& Id() const { return id; }
  Database::DateTime StartTime() const { return startTime; }
  Database::DateTime EndTime() const { return endTime; }

  // End - now: negative after the end.
  Database::DateTimeTicks RemainingTime() const;
  // Now - start: negative while the device's clock is before the start.
  Database::DateTimeTicks ElapsedTime() const;
  Database::DateTimeTicks CycleTime() const;
  // Elapsed / cycle, not clamped. A clock without length is 0 before its start and 1 after.
  double Progress() const;
  // The elapsed seconds within the current cycle once the first cycle is over (0 for a clock
  // without length).
  double ElapsedCycleTimeInSeconds() const;
  // The seconds to the end, and after the end the seconds to the end of the current cycle.
  double RemainingCycleTimeInSeconds() const;

 private:
  static Database::DateTime Now();

  std::string id;
  Database::DateTime startTime;
  Database::DateTime endTime;
};

}  // namespace BrannicGames::Clock
