#pragma once

#include <map>
#include <string>

#include "persistence/time/clocks/ClockInfo.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames::Persistence {

using ClockMap = std::map<std::string, Clock::ClockInfo>;

// Where the real-world clocks are kept between runs.
class IClocksDatabase {
 public:
  virtual ~IClocksDatabase() = default;
  virtual Engine::Task<ClockMap> Load() = 0;
  // Queued; inserts or replaces each clock by its id.
  virtual void SaveClocks(const ClockMap& clocks) = 0;
  // Queued; saving the others alone would leave a removed clock's row in place.
  virtual void DeleteClock(const std::string& id) = 0;
};

}  // namespace BrannicGames::Persistence
