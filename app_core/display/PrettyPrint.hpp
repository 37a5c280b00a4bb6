#pragma once

#include <string>

#include "app_core/display/RgbaColor.hpp"

namespace BrannicGames::Toolbox::PrettyPrint {

// Rich-text colour, bold and italic tags for log lines and labels.
class PrettyPrint {
 public:
  static std::string Red(const std::string& text);
  static std::string Green(const std::string& text);
  static std::string Blue(const std::string& text);
  static std::string Yellow(const std::string& text);
  static std::string Cyan(const std::string& text);
  static std::string Magenta(const std::string& text);
  static std::string White(const std::string& text);
  static std::string Orange(const std::string& text);

  // "<color=#RRGGBB>" + text + "</color>", the digits upper-case.
  static std::string Paint(const std::string& text, const Vantorel::RgbaColor& colour);
  // "<color=" + colour + ">" + text + "</color>", the colour text as given.
  static std::string Paint(const std::string& text, const std::string& colour);

  static std::string Bold(const std::string& text);
  static std::string Italic(const std::string& text);
};

}  // namespace BrannicGames::Toolbox::PrettyPrint
