#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace BrannicGames::EpochTime::TimeFormatting {

// Duration patterns as designers write them for durations in whole seconds:
//   d..dddddddd  days (at least that many digits)     h, hh  hours of the day (0-23)
//   m, mm        minutes (0-59)                        s, ss  seconds (0-59)
//   f.., F..     fractions of a second (up to 7; a whole-second span has none)
//   'text' or "text"  copied as it stands;  \c  the character c;  %c  one specifier alone
// Any other character is an error, as are longer runs of a letter. The parts are the absolute
// values of the duration's components: a negative duration has no sign. A pattern of one
// character is a standard format: "c", "t", "T" ([-][d.]hh:mm:ss), "g" ([-][d:]h:mm:ss) or
// "G" ([-]d:hh:mm:ss.0000000); an empty pattern is "c".
// Errors throw Engine::FormatException.
class DurationPattern {
 public:
  DurationPattern() = delete;

  static std::string Format(int64_t totalSeconds, std::string_view pattern);
};

}  // namespace BrannicGames::EpochTime::TimeFormatting
