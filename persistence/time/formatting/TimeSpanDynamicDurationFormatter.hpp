#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/time/formatting/TimeSpanFormatter.hpp"

namespace BrannicGames::EpochTime::TimeFormatting {

// One entry covers the spans below its threshold that the entries before it do not.
struct ThresholdFormat {
  int32_t minEpoch = 0;
  std::string format;

  void Deserialize(const Engine::FieldReader& fields);
};

// Picks a duration pattern by thresholds authored in ascending order. A span that reaches
// every threshold is shown as a plain number with the last entry's pattern read as a numeric
// pattern, so that pattern has to make sense as both.
class TimeSpanDynamicDurationFormatter : public TimeSpanFormatter {
 public:
  static inline const std::string AssetName = "TimeSpanDynamicDurationFormatter";

  std::vector<ThresholdFormat> formats;

  // Throws Engine::FormatException for a pattern that does not fit, and std::out_of_range
  // when there are no formats.
  std::string GetDisplayTime(int64_t epochSpan) const override;
  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace BrannicGames::EpochTime::TimeFormatting
