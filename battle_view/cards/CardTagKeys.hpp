#pragma once

#include <string>
#include <string_view>

#include "platform/text/EnumNames.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

// The key of a tag's name: the format filled with the value's name, in lower case
// ("card_faction_{0}" and Red give card_faction_red).
std::string LowerCaseKey(std::string_view format, const std::string& valueName);

template <class E>
std::string TagKey(std::string_view format, E value) {
  return LowerCaseKey(format, Engine::EnumToString(value));
}

}  // namespace Vantorel
