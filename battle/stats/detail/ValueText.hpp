#pragma once

#include <charconv>
#include <string>
#include <type_traits>

namespace Mirefield::RolePlay::Attributes::Detail {

// Debug text of a number: the shortest form that reads back as the same number ("30", "2.5").
template <class T>
std::string ValueText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T>) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
  } else if constexpr (std::is_convertible_v<const T&, std::string>) {
    return std::string(value);
  } else {
    return "?";
  }
}

}  // namespace Mirefield::RolePlay::Attributes::Detail
