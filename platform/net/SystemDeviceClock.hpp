#pragma once

#include "platform/net/IDeviceClock.hpp"

namespace Engine {

// The operating system's clock and time zone.
class SystemDeviceClock : public IDeviceClock {
 public:
  std::chrono::system_clock::time_point UtcNow() const override;
  std::chrono::seconds LocalOffsetAtLocal(std::chrono::sys_seconds localWallClock) const override;
};

}  // namespace Engine
