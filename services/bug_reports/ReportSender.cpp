/*
 * Passes a built report along a chain of senders. Send checks the report, calls the subclass's
 * SendMe, then calls Send on each follower; FormatAndDeliver lets a SendMe turn the report into
 * text without holding up that loop.
 */
#include "services/bug_reports/ReportSender.hpp"

#include <algorithm>

namespace BrannicGames::BugReports {
namespace {

// Parameters are taken by value so the coroutine owns them: the formatter, report and callback
// stay alive while Format is suspended, even after the caller has returned.
Engine::Task<void> FormatThenDeliver(std::shared_ptr<Interfaces::IReportFormatter> formatter,
                                     std::shared_ptr<Interfaces::IReport> report,
                                     std::function<void(const std::string&)> deliver) {
  const std::string text = co_await formatter->Format(*report);
  deliver(text);
}

}  // namespace

void ReportSender::FormatAndDeliver(std::shared_ptr<Interfaces::IReportFormatter> formatter,
                                    std::shared_ptr<Interfaces::IReport> report,
                                    std::function<void(const std::string&)> deliver) {
  FormatThenDeliver(std::move(formatter), std::move(report), std::move(deliver)).Forget();
}

ReportSender::ReportSender(std::shared_ptr<ILogger> logger, std::shared_ptr<Interfaces::IReportFormatter> formatter)
    : formatter(std::move(formatter)), logger(std::move(logger)) {}

void ReportSender::Send(std::shared_ptr<Interfaces::IReport> report) {
  // The null test comes first, since Build is called through the pointer.
  if (!report || !report->Build()) {
    logger->LogError(LogTag, "Failed to send bug report since the report was not build.");
    return;
  }
  SendMe(report);
  // Followers get Send, not SendMe, so each one repeats the check and serves its own followers
  // too.
  for (const auto& sender : otherSenders) sender->Send(report);
}

void ReportSender::Add(const Interfaces::ReportSenderList& sender) {
  otherSenders.insert(otherSenders.end(), sender.begin(), sender.end());
}

void ReportSender::Remove(const Interfaces::ReportSenderList& sender) {
  for (const auto& one : sender) {
    auto found = std::find(otherSenders.begin(), otherSenders.end(), one);
    if (found != otherSenders.end()) otherSenders.erase(found);
  }
}

}  // namespace BrannicGames::BugReports
