/*
 * Supplies the e-mail step to the shared format-and-deliver routine of the senders. When the text
 * is ready, the callback logs the attempt, puts the prefix before the text and opens a link made
 * by EmailHelper.
 */
#include "services/bug_reports/EmailReportSender.hpp"

#include "services/bug_reports/EmailHelper.hpp"

namespace BrannicGames::BugReports {

EmailReportSender::EmailReportSender(std::shared_ptr<ILogger> logger,
                                     std::shared_ptr<Interfaces::IReportFormatter> formatter, std::string email,
                                     std::string subject, std::string bodyPrefix, Engine::UrlOpener& opener)
    : ReportSender(std::move(logger), std::move(formatter)),
      email(std::move(email)),
      subject(std::move(subject)),
      bodyPrefix(std::move(bodyPrefix)),
      opener_(opener) {}

// The opener is captured as a pointer, not copied, so it must live until the delivery has run. The
// logger is called without a check and must not be null.
void EmailReportSender::SendMe(std::shared_ptr<Interfaces::IReport> report) {
  // The delivery may outlive this sender: it keeps its own copies.
  FormatAndDeliver(formatter, std::move(report),
                   [logger = logger, email = email, subject = subject, prefix = bodyPrefix,
                    opener = &opener_](const std::string& text) {
                     logger->Log(LogTag, "Trying to open email client.");
                     Vantorel::EmailHelper(email, subject, prefix + text).Send(*opener);
                   });
}

}  // namespace BrannicGames::BugReports
