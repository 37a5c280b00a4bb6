/*
 * Replaces written line breaks in one pass, so the four characters a\nb become three.
 */
#include "presentation/views/localization/LineEscapeFilter.hpp"

namespace BrannicGames::Localization {

std::string LineEscapeFilter::Filter(const std::string& text) {
  std::string filtered;
  filtered.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The bounds check keeps a backslash at the very end as it is.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      filtered.push_back('\n');
      ++i;
    } else {
      filtered.push_back(text[i]);
    }
  }
  return filtered;
}

}  // namespace BrannicGames::Localization
