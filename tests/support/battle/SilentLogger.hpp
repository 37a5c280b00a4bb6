/*
 * Overrides the logger's calls with empty bodies and keeps no state, so calls may come in any
 * order and one instance can serve several users. An exception handed to LogException is neither
 * rethrown nor counted, so a test cannot learn of it here.
 */
#pragma once

#include <exception>
#include <string>

#include "app_core/logger/ILogger.hpp"

namespace Vantorel::Testing {

// Drops every line: for runs that measure the simulation, not the writing of its log.
class SilentLogger final : public BrannicGames::ILogger {
 public:
  void Log(BrannicGames::PackageLogTags, const std::string&) override {}
  void Log(const std::string&, const std::string&) override {}
  void LogWarning(BrannicGames::PackageLogTags, const std::string&) override {}
  void LogWarning(const std::string&, const std::string&) override {}
  void LogError(BrannicGames::PackageLogTags, const std::string&) override {}
  void LogError(const std::string&, const std::string&) override {}
  void LogException(BrannicGames::PackageLogTags, const std::exception_ptr&) override {}
  void LogException(const std::string&, const std::exception_ptr&) override {}
  // Agrees with the empty bodies above for every type and tag.
  bool WillWrite(Engine::LogType, const std::string&) const override { return false; }
};

}  // namespace Vantorel::Testing
