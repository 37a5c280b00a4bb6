/*
 * Turns the logger interface's calls into engine log entries. The overloads differ only in the
 * tag's type: enum tags first become text through Name, and then both kinds meet in Write, which
 * adds the prefix. Exceptions are first described as text and keep their own log level, so a
 * capture can count them apart from errors.
 */
#pragma once

#include <string>

#include "app_core/logger/ILogger.hpp"
#include "platform/log/Log.hpp"

namespace Vantorel::Testing {

// Writes "[tag]message" lines to the engine log at the level asked, as the game's logger does
// with every tag switched on; tests read them back with a ScopedLogCapture.
class TestLogger : public BrannicGames::ILogger {
 public:
  void Log(BrannicGames::PackageLogTags tag, const std::string& message) override { Write(Engine::LogType::Log, Name(tag), message); }
  void Log(const std::string& tag, const std::string& message) override { Write(Engine::LogType::Log, tag, message); }
  void LogWarning(BrannicGames::PackageLogTags tag, const std::string& message) override {
    Write(Engine::LogType::Warning, Name(tag), message);
  }
  void LogWarning(const std::string& tag, const std::string& message) override {
    Write(Engine::LogType::Warning, tag, message);
  }
  void LogError(BrannicGames::PackageLogTags tag, const std::string& message) override {
    Write(Engine::LogType::Error, Name(tag), message);
  }
  void LogError(const std::string& tag, const std::string& message) override { Write(Engine::LogType::Error, tag, message); }
  void LogException(BrannicGames::PackageLogTags tag, const std::exception_ptr& exception) override {
    Write(Engine::LogType::Exception, Name(tag), Engine::Log::DescribeException(exception));
  }
  void LogException(const std::string& tag, const std::exception_ptr& exception) override {
    Write(Engine::LogType::Exception, tag, Engine::Log::DescribeException(exception));
  }
  // The tag is ignored, so only the engine log's own level setting decides.
  bool WillWrite(Engine::LogType level, const std::string&) const override { return Engine::Log::WillWrite(level); }

 private:
  // Gives the enum's number, not its identifier: a tag of value 3 is written as "[3]message",
  // which is what tests must look for.
  static std::string Name(BrannicGames::PackageLogTags tag) { return std::to_string(static_cast<int>(tag)); }
  static void Write(Engine::LogType type, const std::string& tag, const std::string& message) {
    Engine::Log::Write(type, "[" + tag + "]" + message);
  }
};

}  // namespace Vantorel::Testing
