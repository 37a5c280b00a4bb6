#pragma once

#include "platform/net/IDeviceClock.hpp"

namespace Engine {

// The device clock the game reads. It is the system's unless a test puts another in place.
class DeviceClock {
 public:
  static IDeviceClock& Current();
  // Null puts the system clock back. The clock must outlive its use.
  static void SetCurrent(IDeviceClock* clock);
  // The current clock's wall-clock time in the device's time zone.
  static std::chrono::local_time<std::chrono::system_clock::duration> LocalNow();
};

// Puts a clock in place for a scope and restores the previous one.
class ScopedDeviceClock {
 public:
  explicit ScopedDeviceClock(IDeviceClock& clock);
  ~ScopedDeviceClock();
  ScopedDeviceClock(const ScopedDeviceClock&) = delete;
  ScopedDeviceClock& operator=(const ScopedDeviceClock&) = delete;

 private:
  IDeviceClock* previous_;
};

}  // namespace Engine
