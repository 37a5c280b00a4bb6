/*
 * Passes the shared format-and-deliver step a callback that captures nothing, so delivery does not
 * depend on this sender's lifetime.
 */
#include "services/bug_reports/LogReportSender.hpp"

#include "platform/log/Log.hpp"

namespace BrannicGames::BugReports {

void LogReportSender::SendMe(std::shared_ptr<Interfaces::IReport> report) {
  FormatAndDeliver(formatter, std::move(report), [](const std::string& text) { Engine::Log::Info(text); });
}

}  // namespace BrannicGames::BugReports
