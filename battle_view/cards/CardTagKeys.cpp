/*
 * Fills a key format and lower-cases the whole result, format letters included.
 */
#include "battle_view/cards/CardTagKeys.hpp"

#include <algorithm>
#include <cctype>

namespace Vantorel {

std::string LowerCaseKey(std::string_view format, const std::string& valueName) {
  std::string key = Engine::Format(format, valueName);
  // Taking unsigned char matters: std::tolower is undefined for most negative values.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

}  // namespace Vantorel
