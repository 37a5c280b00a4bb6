#pragma once

#include <optional>
#include <string>

namespace Engine {

// The process's environment variables as the game reads them; tests hand in an in-memory one
// instead of changing the real environment.
class IEnvironment {
 public:
  virtual ~IEnvironment() = default;
  // The variable's value, or none when it is not set (a variable set to "" is set).
  virtual std::optional<std::string> Get(const std::string& name) const = 0;
};

}  // namespace Engine
