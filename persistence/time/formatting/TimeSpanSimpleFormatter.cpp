/*
 * Shows every span with the single pattern held in timeDisplayFormat, which Deserialize reads from
 * the field of the same name; splitting, layout and errors all come from DurationPattern.
 */
#include "persistence/time/formatting/TimeSpanSimpleFormatter.hpp"

#include "persistence/time/formatting/DurationPattern.hpp"
#include "platform/content/FieldReader.hpp"

namespace BrannicGames::EpochTime::TimeFormatting {

std::string TimeSpanSimpleFormatter::GetDisplayTime(int64_t epochSpan) const {
  return DurationPattern::Format(epochSpan, timeDisplayFormat);
}

void TimeSpanSimpleFormatter::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("timeDisplayFormat", timeDisplayFormat);
}

}  // namespace BrannicGames::EpochTime::TimeFormatting
