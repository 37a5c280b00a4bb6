#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/content/Asset.hpp"

namespace BrannicGames::Gacha {

struct ListExtensionMethods {
  // The items joined by the separator (none after the last; an empty list gives ""). A
  // configuration asset stands for its asset name, any other item for its ordinary text.
  template <class T>
  static std::string ConcatenateStrings(const std::vector<T>& list, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) text += separator;
      text += ItemText(list[i]);
    }
    return text;
  }

 private:
  template <class T>
  static std::string ItemText(const std::shared_ptr<T>& item) {
    if constexpr (std::is_base_of_v<Engine::Asset, T>) {
      return item ? item->name() : std::string();
    } else {
      return item ? ItemText(*item) : std::string();
    }
  }
  static std::string ItemText(const std::string& item) { return item; }
  template <class T>
  static std::string ItemText(const T& item) {
    std::ostringstream out;
    out << item;
    return out.str();
  }
};

}  // namespace BrannicGames::Gacha
