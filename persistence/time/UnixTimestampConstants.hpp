#pragma once

#include <cstdint>
#include <string>

#include "persistence/database/DateTime.hpp"

namespace BrannicGames::EpochTime {

// Unix timestamps are whole seconds since 1970-01-01 00:00:00 UTC in signed 64 bits.
struct UnixTimestampConstants {
  // The tag of every log line of the time library.
  static inline const std::string LoggerTag = "UnixTimestamp";
  // A stored timestamp that was never set.
  static constexpr int64_t InvalidEndUnixTimestampValue = -1;
  static constexpr int64_t MinuteInSeconds = 60;
  static constexpr int64_t HourInSeconds = 3600;
  static constexpr int64_t DayInSeconds = 86400;
  static constexpr int64_t WeekInSeconds = 604800;
  // 1970-01-01 00:00:00 UTC.
  static constexpr Database::DateTime EpochUtcStart{};
};

}  // namespace BrannicGames::EpochTime
