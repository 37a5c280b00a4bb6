#pragma once

#include <string>

namespace BrannicGames::Localization {

// Translators write a line break as the two characters backslash and "n"; labels need the real
// line-feed character.
class LineEscapeFilter {
 public:
  static std::string Filter(const std::string& text);
};

}  // namespace BrannicGames::Localization
