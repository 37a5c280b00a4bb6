#include "platform/net/DeviceClock.hpp"

#include <atomic>

#include "platform/net/SystemDeviceClock.hpp"

namespace Engine {
namespace {
SystemDeviceClock& SystemClock() {
  static SystemDeviceClock clock;
  return clock;
}
std::atomic<IDeviceClock*>& Installed() {
  static std::atomic<IDeviceClock*> clock{nullptr};
  return clock;
}
}  // namespace

IDeviceClock& DeviceClock::Current() {
  IDeviceClock* clock = Installed().load();
  return clock ? *clock : SystemClock();
}

void DeviceClock::SetCurrent(IDeviceClock* clock) { Installed().store(clock); }

std::chrono::local_time<std::chrono::system_clock::duration> DeviceClock::LocalNow() {
  const IDeviceClock& clock = Current();
  const auto utc = clock.UtcNow();
  const auto utcSeconds = std::chrono::floor<std::chrono::seconds>(utc);
  // The offset is looked up by local time: guess it from the UTC time, then look again at the
  // local time that guess gives, which settles it outside the hour a clock change repeats.
  const std::chrono::seconds guess = clock.LocalOffsetAtLocal(utcSeconds);
  const std::chrono::seconds offset = clock.LocalOffsetAtLocal(utcSeconds + guess);
  return std::chrono::local_time<std::chrono::system_clock::duration>(utc.time_since_epoch() + offset);
}

ScopedDeviceClock::ScopedDeviceClock(IDeviceClock& clock) : previous_(Installed().exchange(&clock)) {}

ScopedDeviceClock::~ScopedDeviceClock() { Installed().store(previous_); }

}  // namespace Engine
