/*
 * Turns a count of whole seconds into text by a duration pattern. Format first splits the count
 * into absolute components and a sign flag, then picks a path by the pattern's length: none or one
 * character goes to the fixed layouts, anything longer is scanned left to right as a custom
 * pattern. Both paths share the zero padding, and both end in Invalid for a pattern they cannot
 * read, so a caller gets a complete text or an exception.
 */
#include "persistence/time/formatting/DurationPattern.hpp"

#include "platform/text/FormatException.hpp"

namespace BrannicGames::EpochTime::TimeFormatting {
namespace {

struct Parts {
  bool negative = false;
  uint64_t days = 0;
  unsigned hours = 0;
  unsigned minutes = 0;
  unsigned seconds = 0;
};

// Days are left whole while the smaller units wrap: -93784 gives negative, 1 day, 2 hours (26 %
// 24), 3 minutes (1563 % 60) and 4 seconds.
Parts Split(int64_t totalSeconds) {
  Parts parts;
  parts.negative = totalSeconds < 0;
  // Through unsigned arithmetic, so that the most negative value has an absolute value too.
  uint64_t magnitude = parts.negative ? 0 - static_cast<uint64_t>(totalSeconds) : static_cast<uint64_t>(totalSeconds);
  parts.days = magnitude / 86400;
  parts.hours = static_cast<unsigned>(magnitude / 3600 % 24);
  parts.minutes = static_cast<unsigned>(magnitude / 60 % 60);
  parts.seconds = static_cast<unsigned>(magnitude % 60);
  return parts;
}

void AppendPadded(std::string& out, uint64_t value, size_t digits) {
  std::string text = std::to_string(value);
  // A minimum width only: a longer value is not cut, so 123 days under "dd" read "123".
  if (text.size() < digits) out.append(digits - text.size(), '0');
  out += text;
}

[[noreturn]] void Invalid(std::string_view pattern) {
  throw Engine::FormatException("Input string was not in a correct format: duration pattern '" + std::string(pattern) +
                                "'");
}

size_t RunLength(std::string_view pattern, size_t at) {
  size_t end = at;
  while (end < pattern.size() && pattern[end] == pattern[at]) ++end;
  return end - at;
}

// Appends the text of one specifier run of `length` letters; false when it is no specifier.
bool AppendSpecifier(std::string& out, const Parts& parts, char letter, size_t length) {
  switch (letter) {
    case 'd':
      if (length > 8) return false;
      AppendPadded(out, parts.days, length);
      return true;
    case 'h':
      if (length > 2) return false;
      AppendPadded(out, parts.hours, length);
      return true;
    case 'm':
      if (length > 2) return false;
      AppendPadded(out, parts.minutes, length);
      return true;
    case 's':
      if (length > 2) return false;
      AppendPadded(out, parts.seconds, length);
      return true;
    case 'f':
      if (length > 7) return false;
      out.append(length, '0');
      return true;
    case 'F':
      // Trailing zeros are dropped, and a whole-second span has nothing but zeros.
      return length <= 7;
    default:
      return false;
  }
}

std::string FormatCustom(const Parts& parts, std::string_view pattern) {
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    if (c == '\'' || c == '"') {
      size_t end = i + 1;
      while (end < pattern.size() && pattern[end] != c) {
        // Inside quotes a backslash takes the next character as it stands, which lets a quoted
        // text hold its own quote mark.
        if (pattern[end] == '\\') {
          if (end + 1 >= pattern.size()) Invalid(pattern);
          ++end;
        }
        out += pattern[end];
        ++end;
      }
      if (end >= pattern.size()) Invalid(pattern);
      i = end + 1;
    } else if (c == '\\') {
      if (i + 1 >= pattern.size()) Invalid(pattern);
      out += pattern[i + 1];
      i += 2;
    } else if (c == '%') {
      // Needed because a pattern of one character is read as a standard format: "h" alone throws,
      // while "%h" is two characters long and gives the hours. Just one letter is taken, so "%hh"
      // prints the hours twice.
      if (i + 1 >= pattern.size() || pattern[i + 1] == '%') Invalid(pattern);
      if (!AppendSpecifier(out, parts, pattern[i + 1], 1)) Invalid(pattern);
      i += 2;
    } else {
      // The run counts as one specifier and is at least one character long, so the scan moves on
      // with every pass.
      size_t length = RunLength(pattern, i);
      if (!AppendSpecifier(out, parts, c, length)) Invalid(pattern);
      i += length;
    }
  }
  return out;
}

// For -93784 seconds "c" gives "-1.02:03:04", "g" gives "-1:2:03:04" and "G" gives
// "-1:02:03:04.0000000". The pattern argument serves only the error message.
std::string FormatStandard(const Parts& parts, char specifier, std::string_view pattern) {
  std::string out = parts.negative ? "-" : "";
  auto two = [&](unsigned value) { AppendPadded(out, value, 2); };
  switch (specifier) {
    case 'c':
    case 't':
    case 'T':
      if (parts.days > 0) out += std::to_string(parts.days) + ".";
      two(parts.hours);
      break;
    case 'g':
      if (parts.days > 0) out += std::to_string(parts.days) + ":";
      out += std::to_string(parts.hours);
      break;
    case 'G':
      out += std::to_string(parts.days) + ":";
      two(parts.hours);
      break;
    default:
      Invalid(pattern);
  }
  out += ":";
  two(parts.minutes);
  out += ":";
  two(parts.seconds);
  if (specifier == 'G') out += ".0000000";
  return out;
}

}  // namespace

std::string DurationPattern::Format(int64_t totalSeconds, std::string_view pattern) {
  Parts parts = Split(totalSeconds);
  if (pattern.empty()) return FormatStandard(parts, 'c', pattern);
  if (pattern.size() == 1) return FormatStandard(parts, pattern[0], pattern);
  return FormatCustom(parts, pattern);
}

}  // namespace BrannicGames::EpochTime::TimeFormatting
