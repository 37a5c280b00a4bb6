#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A malformed composite format, a format item whose index is beyond the arguments, or a format
// specifier that the argument's type does not accept (as .NET's System.FormatException).
class FormatException : public std::runtime_error {
 public:
  explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
