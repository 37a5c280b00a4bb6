#pragma once

#include <chrono>
#include <cstdint>

namespace BrannicGames::Database {

// Date-times are kept in 100 ns units, the resolution the save file stores them in, so that
// a value read back compares equal to the value written.
using DateTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, DateTimeTicks>;

// Ticks counted from 0001-01-01T00:00:00 UTC (the save file's date-time encoding) for the
// Unix epoch.
inline constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
// The range of stored date-times: 0001-01-01T00:00:00 to 9999-12-31T23:59:59.9999999.
inline constexpr std::int64_t MinTicks = 0;
inline constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

constexpr bool IsValidTicks(std::int64_t ticks) { return ticks >= MinTicks && ticks <= MaxTicks; }

constexpr std::int64_t ToTicks(DateTime value) { return value.time_since_epoch().count() + UnixEpochTicks; }
// A stored value outside the range (an edited or damaged save: -2^63, say) would overflow the
// subtraction; it is held to the nearest end of the range instead. A reader that must tell such
// a value apart checks IsValidTicks on the stored number first.
constexpr DateTime FromTicks(std::int64_t ticks) {
  const std::int64_t held = ticks < MinTicks ? MinTicks : (ticks > MaxTicks ? MaxTicks : ticks);
  return DateTime(DateTimeTicks(held - UnixEpochTicks));
}

}  // namespace BrannicGames::Database
