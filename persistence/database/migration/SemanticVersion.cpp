/*
 * Turns version text into numbers and pre-release identifiers, and orders two versions by them.
 * Parse peels the text in steps: surrounding blanks, metadata after '+', the pre-release after
 * '-', and last the one to three numbers of the core. A piece it rejects throws with the whole
 * input in the message. The comparison goes from major to minor to patch and looks at the
 * pre-release only when those tie.
 */
#include "persistence/database/migration/SemanticVersion.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace BrannicGames::Database {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsIdentifierChar(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}
bool IsNumeric(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

[[noreturn]] void Invalid(std::string_view text) {
  throw std::invalid_argument("'" + std::string(text) + "' is not a valid version");
}

std::uint64_t ParseNumber(std::string_view part, std::string_view text) {
  if (!IsNumeric(part)) Invalid(text);
  std::uint64_t value = 0;
  for (char c : part) {
    auto digit = static_cast<std::uint64_t>(c - '0');
    // Checked before multiplying, because unsigned overflow would wrap silently: value * 10 +
    // digit fits exactly when value is at most (max - digit) / 10.
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) Invalid(text);
    value = value * 10 + digit;
  }
  return value;
}

// Keeps empty parts: "1..2" gives "1", "" and "2", and an empty text gives one empty part. Parse
// depends on this to reject such a core or pre-release.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Numeric identifiers compare by value, whatever their length or leading zeros.
std::strong_ordering CompareNumeric(std::string_view a, std::string_view b) {
  while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
  while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
  // Without leading zeros the longer run of digits is the larger number, so "10" beats "9" by
  // length; equal lengths compare as text. Nothing is converted, so nothing can overflow.
  if (a.size() != b.size()) return a.size() <=> b.size();
  return a.compare(b) <=> 0;
}

}  // namespace

SemanticVersion SemanticVersion::Parse(std::string_view input) {
  std::string_view text = Trim(input);
  if (text.empty()) Invalid(input);

  // Metadata is cut first because it may contain '-' itself: "1.0.0+a-b" has no pre-release.
  if (size_t plus = text.find('+'); plus != std::string_view::npos) {
    for (auto part : Split(text.substr(plus + 1), '.'))
      for (char c : part)
        if (!IsIdentifierChar(c)) Invalid(input);
    text = text.substr(0, plus);
  }
  SemanticVersion version;
  // Only the first '-' separates; later ones belong to an identifier, so "1.0.0-rc-1" has the
  // single identifier "rc-1".
  if (size_t dash = text.find('-'); dash != std::string_view::npos) {
    for (auto part : Split(text.substr(dash + 1), '.')) {
      if (part.empty()) Invalid(input);
      for (char c : part)
        if (!IsIdentifierChar(c)) Invalid(input);
      version.preRelease_.emplace_back(part);
    }
    text = text.substr(0, dash);
  }
  auto core = Split(text, '.');
  if (core.empty() || core.size() > 3) Invalid(input);
  version.major_ = ParseNumber(core[0], input);
  if (core.size() > 1) version.minor_ = ParseNumber(core[1], input);
  if (core.size() > 2) version.patch_ = ParseNumber(core[2], input);
  return version;
}

std::strong_ordering operator<=>(const SemanticVersion& a, const SemanticVersion& b) {
  if (auto c = a.major_ <=> b.major_; c != 0) return c;
  if (auto c = a.minor_ <=> b.minor_; c != 0) return c;
  if (auto c = a.patch_ <=> b.patch_; c != 0) return c;
  // A pre-release comes before its release.
  bool aIsRelease = a.preRelease_.empty();
  bool bIsRelease = b.preRelease_.empty();
  if (aIsRelease || bIsRelease) {
    if (aIsRelease == bIsRelease) return std::strong_ordering::equal;
    return aIsRelease ? std::strong_ordering::greater : std::strong_ordering::less;
  }
  size_t count = std::min(a.preRelease_.size(), b.preRelease_.size());
  for (size_t i = 0; i < count; ++i) {
    const std::string& x = a.preRelease_[i];
    const std::string& y = b.preRelease_[i];
    bool xNumeric = IsNumeric(x);
    bool yNumeric = IsNumeric(y);
    if (xNumeric && yNumeric) {
      if (auto c = CompareNumeric(x, y); c != 0) return c;
    } else if (xNumeric != yNumeric) {
      // A numeric identifier ranks below one with letters or hyphens: 1.0.0-1 comes before
      // 1.0.0-alpha.
      return xNumeric ? std::strong_ordering::less : std::strong_ordering::greater;
    } else if (auto c = x.compare(y) <=> 0; c != 0) {
      return c;
    }
  }
  // All shared identifiers tie, so the longer list ranks higher: 1.0.0-alpha comes before
  // 1.0.0-alpha.1.
  return a.preRelease_.size() <=> b.preRelease_.size();
}

}  // namespace BrannicGames::Database
