#pragma once

#include <exception>
#include <string>

#include "app_core/logger/PackageLogTags.hpp"

namespace BrannicGames {

// The game's tagged logger: each line is "[" + tag + "]" + message at the engine level asked.
class ILogger {
 public:
  virtual ~ILogger() = default;

  virtual void Log(PackageLogTags tag, const std::string& message) = 0;
  virtual void Log(const std::string& tag, const std::string& message) = 0;
  virtual void LogWarning(PackageLogTags tag, const std::string& message) = 0;
  virtual void LogWarning(const std::string& tag, const std::string& message) = 0;
  virtual void LogError(PackageLogTags tag, const std::string& message) = 0;
  virtual void LogError(const std::string& tag, const std::string& message) = 0;
  virtual void LogException(PackageLogTags tag, const std::exception_ptr& exception) = 0;
  virtual void LogException(const std::string& tag, const std::exception_ptr& exception) = 0;
};

}  // namespace BrannicGames
