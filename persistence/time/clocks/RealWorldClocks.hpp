#pragma once

#include <memory>

#include "persistence/time/clocks/IClocksDatabase.hpp"
#include "persistence/time/clocks/IRealWorldClocks.hpp"
#include "persistence/time/timers/TimerListener.hpp"

namespace BrannicGames::Clock {

// The real-world clocks in memory, saved on every change. "Now" is the device's UTC time.
class RealWorldClocks : public IRealWorldClocks {
 public:
  // Loads the saved clocks; a failed read fails the task. The listener's OnShutdown saves
  // them once more.
  static Engine::Task<std::shared_ptr<RealWorldClocks>> Create(TimerListener& listener,
                                                               std::shared_ptr<Persistence::IClocksDatabase> clocksDb);

  explicit RealWorldClocks(std::shared_ptr<Persistence::IClocksDatabase> database);

  ClockInfo SetClock(const std::string& id, Database::DateTime startTime, Database::DateTime endTime) override;
  ClockInfo SetClock(const std::string& id, double offsetInSeconds) override;
  std::optional<ClockInfo> GetClock(const std::string& id) override;
  void RemoveClock(const std::string& id) override;

 private:
  void SerializeAndSave();

  Persistence::ClockMap clocks;
  std::shared_ptr<Persistence::IClocksDatabase> database;
};

}  // namespace BrannicGames::Clock
