#include "platform/net/SystemDeviceClock.hpp"

#include <ctime>

namespace Engine {

std::chrono::system_clock::time_point SystemDeviceClock::UtcNow() const { return std::chrono::system_clock::now(); }

std::chrono::seconds SystemDeviceClock::LocalOffsetAtLocal(std::chrono::sys_seconds localWallClock) const {
  std::time_t wall = static_cast<std::time_t>(localWallClock.time_since_epoch().count());
  std::tm broken{};
  if (!gmtime_r(&wall, &broken)) return std::chrono::seconds(0);
  // Let the zone rules decide whether daylight saving applies at that local time.
  broken.tm_isdst = -1;
  std::time_t utc = std::mktime(&broken);
  if (utc == static_cast<std::time_t>(-1)) return std::chrono::seconds(0);
  return std::chrono::seconds(static_cast<long long>(wall) - static_cast<long long>(utc));
}

}  // namespace Engine
