/*
 * Holds the named clocks in a map and hands the whole map to the database after each change.
 * Create is the way to get a service with its saved clocks, since the constructor alone leaves the
 * map empty. Lookups read memory only and return copies, so a clock changes only through SetClock.
 */
#include "persistence/time/clocks/RealWorldClocks.hpp"

#include <cmath>
#include <stdexcept>

#include "persistence/time/UnixTimestampExtension.hpp"
#include "platform/log/Log.hpp"
#include "platform/net/DeviceClock.hpp"
#include "platform/text/Format.hpp"

namespace BrannicGames::Clock {

RealWorldClocks::RealWorldClocks(std::shared_ptr<Persistence::IClocksDatabase> database)
    : database(std::move(database)) {}

Engine::Task<std::shared_ptr<RealWorldClocks>> RealWorldClocks::Create(
    TimerListener& listener, std::shared_ptr<Persistence::IClocksDatabase> clocksDb) {
  auto service = std::make_shared<RealWorldClocks>(std::move(clocksDb));
  // The listener's handler holds a weak reference, so it does not keep the service alive; once the
  // service is gone, the handler does nothing.
  std::weak_ptr<RealWorldClocks> weak = service;
  listener.OnShutdown.Add(Engine::HandlerKey::FromOwner(service.get()), [weak] {
    if (auto alive = weak.lock()) alive->SerializeAndSave();
  });
  // Replaces the whole map, so the service is handed to the caller only after the load has
  // finished.
  service->clocks = co_await service->database->Load();
  co_return service;
}

ClockInfo RealWorldClocks::SetClock(const std::string& id, Database::DateTime startTime, Database::DateTime endTime) {
  ClockInfo clock(id, startTime, endTime);
  clocks.insert_or_assign(id, clock);
  SerializeAndSave();
  return clock;
}

ClockInfo RealWorldClocks::SetClock(const std::string& id, double offsetInSeconds) {
  auto now = std::chrono::time_point_cast<Database::DateTimeTicks>(Engine::DeviceClock::Current().UtcNow());
  // The limits are tested in seconds as doubles, before the offset becomes ticks, so neither the
  // rounding nor the addition below can overflow.
  double end = static_cast<double>(EpochTime::UnixTimestampExtension::ToUnixTimestamp(now)) + offsetInSeconds;
  // As adding seconds to a date-time does, an end outside the range of date-times is refused.
  if (!std::isfinite(offsetInSeconds) || end < static_cast<double>(EpochTime::UnixTimestampExtension::MinUnixTimestamp) ||
      end > static_cast<double>(EpochTime::UnixTimestampExtension::MaxUnixTimestamp))
    throw std::out_of_range("The clock's end lies outside the range of date-times");
  // There are 10,000,000 ticks in a second, so 1.5 s becomes 15,000,000. A negative offset is
  // accepted and puts the end before now.
  auto offset = Database::DateTimeTicks(static_cast<int64_t>(std::llround(offsetInSeconds * 1e7)));
  return SetClock(id, now, now + offset);
}

std::optional<ClockInfo> RealWorldClocks::GetClock(const std::string& id) {
  auto found = clocks.find(id);
  if (found == clocks.end()) {
    Engine::Log::Info(Engine::Format("Cant get unknown clock: {0}", id));
    return std::nullopt;
  }
  return found->second;
}

void RealWorldClocks::RemoveClock(const std::string& id) {
  // An unknown id returns here without any database work.
  if (clocks.erase(id) == 0) {
    Engine::Log::Info(Engine::Format("Cant remove unknown clock: {0}", id));
    return;
  }
  database->DeleteClock(id);
  SerializeAndSave();
}

void RealWorldClocks::SerializeAndSave() { database->SaveClocks(clocks); }

}  // namespace BrannicGames::Clock
