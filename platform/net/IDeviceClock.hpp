#pragma once

#include <chrono>

namespace Engine {

// The device's wall clock. Unlike the frame loop's monotonic clock it can jump: the player may
// set it forward or back, which is why code that measures real time across sessions reads it
// through this interface and tests can move it at will.
class IDeviceClock {
 public:
  virtual ~IDeviceClock() = default;

  virtual std::chrono::system_clock::time_point UtcNow() const = 0;

  // How far the device's time zone is ahead of UTC at a local wall-clock time (passed as if it
  // were a UTC time), so that a local date-time can be turned into UTC.
  virtual std::chrono::seconds LocalOffsetAtLocal(std::chrono::sys_seconds localWallClock) const = 0;
};

}  // namespace Engine
