/*
 * Derives the remaining, elapsed and cyclic times of a period from its two fixed ends and the
 * device's UTC time. Nothing derived is stored, so two reads in a row can differ by the time
 * between them.
 */
#include "persistence/time/clocks/ClockInfo.hpp"

#include <cmath>

#include "platform/net/DeviceClock.hpp"

namespace BrannicGames::Clock {
namespace {
double Seconds(Database::DateTimeTicks span) { return std::chrono::duration<double>(span).count(); }
}  // namespace

ClockInfo::ClockInfo(std::string id, Database::DateTime startTime, Database::DateTime endTime)
    : id(std::move(id)), startTime(startTime), endTime(endTime) {}

Database::DateTime ClockInfo::Now() {
  return std::chrono::time_point_cast<Database::DateTimeTicks>(Engine::DeviceClock::Current().UtcNow());
}

Database::DateTimeTicks ClockInfo::RemainingTime() const { return endTime - Now(); }

Database::DateTimeTicks ClockInfo::ElapsedTime() const { return Now() - startTime; }

Database::DateTimeTicks ClockInfo::CycleTime() const { return endTime - startTime; }

double ClockInfo::Progress() const {
  double cycle = Seconds(CycleTime());
  double elapsed = Seconds(ElapsedTime());
  // A clock whose start equals its end has no cycle to divide by.
  if (cycle == 0.0) return elapsed < 0.0 ? 0.0 : 1.0;
  // With a 60 s cycle, 15 s elapsed gives 0.25 and 90 s gives 1.5.
  return elapsed / cycle;
}

double ClockInfo::ElapsedCycleTimeInSeconds() const {
  double cycle = Seconds(CycleTime());
  double elapsed = Seconds(ElapsedTime());
  // Also taken before the start, where the result is negative.
  if (elapsed < cycle) return elapsed;
  // fmod by zero would give NaN.
  if (cycle == 0.0) return 0.0;
  return std::fmod(elapsed, cycle);
}

double ClockInfo::RemainingCycleTimeInSeconds() const {
  double remaining = Seconds(RemainingTime());
  if (remaining > 0.0) return remaining;
  // Past the end with a 60 s cycle and 150 s elapsed, fmod leaves 30 s, so 60 - 30 = 30 s remain.
  return Seconds(CycleTime()) - ElapsedCycleTimeInSeconds();
}

}  // namespace BrannicGames::Clock
