/*
 * Chooses a pattern by the size of the span: the first entry whose threshold lies above it wins,
 * so the order of the entries decides the result.
 */
#include "persistence/time/formatting/TimeSpanDynamicDurationFormatter.hpp"

#include <stdexcept>

#include "persistence/time/formatting/DurationPattern.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/text/Format.hpp"

namespace BrannicGames::EpochTime::TimeFormatting {

std::string TimeSpanDynamicDurationFormatter::GetDisplayTime(int64_t epochSpan) const {
  // The threshold itself is excluded: with entries at 60 and 3600, 59 uses the first, 60 the
  // second, and 3600 falls through to the numeric form.
  for (const ThresholdFormat& entry : formats) {
    if (epochSpan < entry.minEpoch) return DurationPattern::Format(epochSpan, entry.format);
  }
  if (formats.empty()) throw std::out_of_range(AssetName + " has no formats");
  return Engine::FormatValue(epochSpan, formats.back().format);
}

void ThresholdFormat::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("minEpoch", minEpoch);
  fields.Read("format", format);
}

void TimeSpanDynamicDurationFormatter::Deserialize(const Engine::FieldReader& fields) { fields.Read("formats", formats); }

}  // namespace BrannicGames::EpochTime::TimeFormatting
