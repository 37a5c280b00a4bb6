#pragma once

#include <cstdint>
#include <string>

namespace BrannicGames::EpochTime::TimeFormatting {

// A designer-authored way to show a duration in whole seconds; a view holds one and asks it
// for text.
class TimeSpanFormatter {
 public:
  virtual ~TimeSpanFormatter() = default;
  virtual std::string GetDisplayTime(int64_t epochSpan) const = 0;
};

}  // namespace BrannicGames::EpochTime::TimeFormatting
