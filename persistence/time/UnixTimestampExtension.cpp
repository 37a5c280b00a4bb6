/*
 * Converts between whole Unix seconds and date-times. Local date-times are first shifted to UTC
 * with the device's zone and then take the same path as UTC ones.
 */
#include "persistence/time/UnixTimestampExtension.hpp"

#include <stdexcept>
#include <string>

#include "platform/net/DeviceClock.hpp"

namespace BrannicGames::EpochTime {

Database::DateTime UnixTimestampExtension::ToDateTimeUtc(int64_t unixTimestamp) {
  // Checked before the conversion, because turning an arbitrary 64-bit count of seconds into finer
  // ticks could overflow.
  if (unixTimestamp < MinUnixTimestamp || unixTimestamp > MaxUnixTimestamp)
    throw std::out_of_range("Unix timestamp " + std::to_string(unixTimestamp) + " is outside the range of date-times");
  return Database::DateTime(std::chrono::seconds(unixTimestamp));
}

int64_t UnixTimestampExtension::ToUnixTimestamp(Database::DateTime utcDateTime) {
  // duration_cast truncates toward zero, so -0.5 s gives 0 as 0.999 s does.
  return std::chrono::duration_cast<std::chrono::seconds>(utcDateTime.time_since_epoch()).count();
}

int64_t UnixTimestampExtension::ToUnixTimestamp(LocalDateTime localDateTime) {
  return ToUnixTimestamp(ToUniversalTime(localDateTime));
}

Database::DateTime UnixTimestampExtension::ToUniversalTime(LocalDateTime localDateTime) {
  // The zone lookup takes whole seconds; floor maps -0.5 s to -1. The subtraction below uses the
  // original value, so the fraction survives: 12:00:00.5 at an offset of +2 h gives 10:00:00.5.
  auto wall = std::chrono::sys_seconds(
      std::chrono::floor<std::chrono::seconds>(localDateTime.time_since_epoch()));
  std::chrono::seconds offset = Engine::DeviceClock::Current().LocalOffsetAtLocal(wall);
  return Database::DateTime(localDateTime.time_since_epoch() - offset);
}

}  // namespace BrannicGames::EpochTime
