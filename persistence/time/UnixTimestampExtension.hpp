#pragma once

#include <cstdint>

#include "persistence/database/DateTime.hpp"
#include "persistence/time/LocalDateTime.hpp"

namespace BrannicGames::EpochTime {

// Conversions between Unix timestamps and date-times. Fractions of a second are dropped toward
// zero, before 1970 as after it.
class UnixTimestampExtension {
 public:
  UnixTimestampExtension() = delete;

  // 1970-01-01 00:00:00 UTC plus that many seconds. Throws std::out_of_range outside the
  // years 0001 to 9999.
  static Database::DateTime ToDateTimeUtc(int64_t unixTimestamp);
  static int64_t ToUnixTimestamp(Database::DateTime utcDateTime);
  // A local date-time is first turned into UTC with the device's time zone.
  static int64_t ToUnixTimestamp(LocalDateTime localDateTime);
  static Database::DateTime ToUniversalTime(LocalDateTime localDateTime);

  // The range of date-times: 0001-01-01T00:00:00 to 9999-12-31T23:59:59.9999999.
  static constexpr int64_t MinUnixTimestamp = -62135596800;
  static constexpr int64_t MaxUnixTimestamp = 253402300799;
};

}  // namespace BrannicGames::EpochTime
