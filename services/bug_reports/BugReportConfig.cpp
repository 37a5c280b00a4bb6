/*
 * Keeps one logger for the whole process in a function-local static, made on first access. The
 * missing-logger warning goes to the engine's log, and callers must expect null.
 */
#include "services/bug_reports/BugReportConfig.hpp"

#include "platform/log/Log.hpp"

namespace BrannicGames::BugReports {
namespace {
std::shared_ptr<ILogger>& Slot() {
  static std::shared_ptr<ILogger> logger;
  return logger;
}
}  // namespace

std::shared_ptr<ILogger> BugReportConfig::Logger() {
  if (!Slot()) Engine::Log::Warning("[Bug Reports] Logger not set in BugReportConfig!");
  return Slot();
}

void BugReportConfig::SetLogger(std::shared_ptr<ILogger> logger) { Slot() = std::move(logger); }

}  // namespace BrannicGames::BugReports
