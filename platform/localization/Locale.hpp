#pragma once

#include <string>

namespace Engine {

// A language the game is translated into. `code` is what the game stores and compares ("en");
// a table that has no translation for a key in this locale falls back to `fallbackCode`'s
// table, when one is named.
struct Locale {
  std::string code;
  std::string name;
  std::string fallbackCode;

  friend bool operator==(const Locale&, const Locale&) = default;
};

}  // namespace Engine
