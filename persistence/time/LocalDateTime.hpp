#pragma once

#include <chrono>

#include "persistence/database/DateTime.hpp"

namespace BrannicGames::EpochTime {

// A wall-clock date-time in the device's time zone, at the resolution of a stored date-time.
// A UTC date-time is a Database::DateTime; keeping the two apart in the type system makes
// every conversion between them explicit.
using LocalDateTime = std::chrono::local_time<Database::DateTimeTicks>;

}  // namespace BrannicGames::EpochTime
