/*
 * Checks sizes first so std::equal stays inside b; the unsigned char casts keep std::tolower
 * defined for bytes above 127.
 */
#include "platform/text/EqualsIgnoreCase.hpp"

#include <algorithm>
#include <cctype>

namespace Engine {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace Engine
