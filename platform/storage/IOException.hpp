#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A file-system operation failed; the message names the path (as .NET's System.IO.IOException).
class IOException : public std::runtime_error {
 public:
  explicit IOException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
