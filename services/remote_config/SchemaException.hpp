#pragma once

#include <stdexcept>
#include <string>

namespace BrannicGames::Firebase {

// A remote-configuration schema that cannot be used: it fails the loading of the schemas.
class SchemaException : public std::runtime_error {
 public:
  explicit SchemaException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace BrannicGames::Firebase
