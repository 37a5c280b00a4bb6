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

ScopedDeviceClock::ScopedDeviceClock(IDeviceClock& clock) : previous_(Installed().exchange(&clock)) {}

ScopedDeviceClock::~ScopedDeviceClock() { Installed().store(previous_); }

}  // namespace Engine
