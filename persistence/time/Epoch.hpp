#pragma once

#include <cstdint>

#include "persistence/database/DateTime.hpp"
#include "persistence/time/LocalDateTime.hpp"

namespace BrannicGames::EpochTime {

// Kept for older callers (the exchange-rate cache); new code uses the providers,
// UnixTimestampExtension and UnixTimestampConstants.
class Epoch {
 public:
  Epoch() = delete;

  static constexpr int64_t Minute = 60;
  static constexpr int64_t Hour = 3600;
  static constexpr int64_t Day = 86400;
  static constexpr int64_t Week = 604800;

  // The device's current timestamp.
  static int64_t Now();
  static Database::DateTime ToDateTimeUtc(int64_t epoch);
  // Throws std::overflow_error for a span a duration cannot hold (about 29,000 years).
  static Database::DateTimeTicks ToSpan(int64_t epochSpan);
  static int64_t ToEpoch(Database::DateTime dateTime);
  static int64_t ToEpoch(LocalDateTime dateTime);
};

}  // namespace BrannicGames::EpochTime
