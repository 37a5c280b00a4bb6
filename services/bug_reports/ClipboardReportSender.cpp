/*
 * Gives the shared format-and-deliver step a callback that looks up the current clipboard only
 * when the text is ready.
 */
#include "services/bug_reports/ClipboardReportSender.hpp"

#include "platform/os/Clipboard.hpp"

namespace BrannicGames::BugReports {

void ClipboardReportSender::SendMe(std::shared_ptr<Interfaces::IReport> report) {
  FormatAndDeliver(formatter, std::move(report), [](const std::string& text) { Engine::Clipboard::Current().SetText(text); });
}

}  // namespace BrannicGames::BugReports
