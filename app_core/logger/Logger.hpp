#pragma once

#include <exception>
#include <memory>
#include <string>
#include <unordered_map>

#include "app_core/logger/ILogger.hpp"
#include "app_core/logger/ILoggerActiveTag.hpp"
#include "app_core/logger/LoggerConfig.hpp"
#include "platform/async/Task.hpp"
#include "platform/log/Log.hpp"

namespace BrannicGames {

// The game's tagged logger over the engine log. Each line is "[" + tag + "]" + message at the
// engine level of the call; a tag the configuration lists writes only at the levels switched
// on for it, any other tag always writes. The switches are fixed at construction.
class Logger : public ILogger {
 public:
  // Loads the configuration "LoggerConfigProd" and builds the logger from it; fails when the
  // configuration cannot be loaded or is invalid.
  static Engine::Task<std::shared_ptr<Logger>> Create();

  // Fails with std::invalid_argument when a tag is listed twice, in one list or across both.
  explicit Logger(const LoggerConfig& loggerConfig);

  // The message-builder forms of ILogger, which the overrides below would otherwise hide.
  using ILogger::Log;
  using ILogger::LogError;
  using ILogger::LogWarning;

  void Log(PackageLogTags tag, const std::string& message) override;
  void Log(const std::string& tag, const std::string& message) override;
  void LogWarning(PackageLogTags tag, const std::string& message) override;
  void LogWarning(const std::string& tag, const std::string& message) override;
  void LogError(PackageLogTags tag, const std::string& message) override;
  void LogError(const std::string& tag, const std::string& message) override;
  // Needs an exception: a null one is a programming error (std::invalid_argument).
  void LogException(PackageLogTags tag, const std::exception_ptr& exception) override;
  void LogException(const std::string& tag, const std::exception_ptr& exception) override;
  // False when the configuration switches the level off for the tag, or the engine log has
  // nowhere to write.
  bool WillWrite(Engine::LogType level, const std::string& tag) const override;

  // The text of an exception entry, without the tag: the exception and each inner one, each
  // with its message and stack trace, between the start and end lines.
  static std::string BuildExceptionMessage(const std::exception_ptr& exception);

 private:
  void Add(const std::string& tag, const ILoggerActiveTag& switches);
  static bool ILoggerActiveTag::*SwitchOf(Engine::LogType level);
  void Write(Engine::LogType level, bool ILoggerActiveTag::*levelSwitch, const std::string& tag,
             const std::string& message) const;

  std::unordered_map<std::string, ILoggerActiveTag> activeTags;
};

}  // namespace BrannicGames
