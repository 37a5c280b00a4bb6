#include "persistence/time/formatting/TimeSpanSimpleFormatter.hpp"

#include "persistence/time/formatting/DurationPattern.hpp"

namespace BrannicGames::EpochTime::TimeFormatting {

std::string TimeSpanSimpleFormatter::GetDisplayTime(int64_t epochSpan) const {
  return DurationPattern::Format(epochSpan, timeDisplayFormat);
}

}  // namespace BrannicGames::EpochTime::TimeFormatting
