#pragma once

#include <string>

#include "persistence/time/formatting/TimeSpanFormatter.hpp"

namespace BrannicGames::EpochTime::TimeFormatting {

// One fixed duration pattern. The default shows hours, minutes and seconds and drops whole
// days: 90061 seconds read "1h 1m 1s".
class TimeSpanSimpleFormatter : public TimeSpanFormatter {
 public:
  static inline const std::string AssetName = "TimeSpanSimpleFormatter";
  static inline const std::string DefaultFormat = "h'h 'm'm 's's'";

  std::string timeDisplayFormat = DefaultFormat;

  // Throws Engine::FormatException when the pattern is not a duration pattern.
  std::string GetDisplayTime(int64_t epochSpan) const override;
  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace BrannicGames::EpochTime::TimeFormatting
