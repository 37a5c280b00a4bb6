#pragma once

#include <exception>
#include <string>

#include "app_core/logger/PackageLogTags.hpp"
#include "platform/log/Log.hpp"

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

  // Whether a line of this level and tag would be written. A logger that cannot tell says yes,
  // so asking first never loses a line.
  virtual bool WillWrite(Engine::LogType /*level*/, const std::string& /*tag*/) const { return true; }

  // The same lines, with the message built only when WillWrite says it will be written: for
  // lines made often (every attribute change, every state change) that usually go nowhere.
  template <Engine::LogTextBuilder BuildMessage>
  void Log(const std::string& tag, BuildMessage&& buildMessage) {
    if (WillWrite(Engine::LogType::Log, tag)) Log(tag, std::string(buildMessage()));
  }
  template <Engine::LogTextBuilder BuildMessage>
  void LogWarning(const std::string& tag, BuildMessage&& buildMessage) {
    if (WillWrite(Engine::LogType::Warning, tag)) LogWarning(tag, std::string(buildMessage()));
  }
  template <Engine::LogTextBuilder BuildMessage>
  void LogError(const std::string& tag, BuildMessage&& buildMessage) {
    if (WillWrite(Engine::LogType::Error, tag)) LogError(tag, std::string(buildMessage()));
  }
};

}  // namespace BrannicGames
