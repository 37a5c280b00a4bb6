/*
 * Looks variables up in the process's real environment with getenv.
 */
#include "platform/os/SystemEnvironment.hpp"

#include <cstdlib>

namespace Engine {

std::optional<std::string> SystemEnvironment::Get(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  // Null means unset, and a std::string must not be built from null.
  if (!value) return std::nullopt;
  return std::string(value);
}

SystemEnvironment& SystemEnvironment::Instance() {
  static SystemEnvironment environment;
  return environment;
}

}  // namespace Engine
