#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace BrannicGames::Database {

// A version compared by Semantic Versioning 2.0.0 precedence. Parsing is lenient: a missing
// minor or patch number counts as 0 ("1.2" is 1.2.0) and leading zeros are accepted; build
// metadata after '+' is ignored.
class SemanticVersion {
 public:
  // Throws std::invalid_argument for a text that is not a version.
  static SemanticVersion Parse(std::string_view text);

  std::uint64_t Major() const { return major_; }
  std::uint64_t Minor() const { return minor_; }
  std::uint64_t Patch() const { return patch_; }
  const std::vector<std::string>& PreRelease() const { return preRelease_; }

  friend std::strong_ordering operator<=>(const SemanticVersion& a, const SemanticVersion& b);
  friend bool operator==(const SemanticVersion& a, const SemanticVersion& b) { return (a <=> b) == 0; }

 private:
  std::uint64_t major_ = 0;
  std::uint64_t minor_ = 0;
  std::uint64_t patch_ = 0;
  std::vector<std::string> preRelease_;
};

}  // namespace BrannicGames::Database
