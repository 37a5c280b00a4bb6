#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A content file or load that failed; the message names the file, address or field.
class ContentException : public std::runtime_error {
 public:
  explicit ContentException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
