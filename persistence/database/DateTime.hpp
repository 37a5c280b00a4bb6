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

constexpr std::int64_t ToTicks(DateTime value) { return value.time_since_epoch().count() + UnixEpochTicks; }
constexpr DateTime FromTicks(std::int64_t ticks) { return DateTime(DateTimeTicks(ticks - UnixEpochTicks)); }

}  // namespace BrannicGames::Database
