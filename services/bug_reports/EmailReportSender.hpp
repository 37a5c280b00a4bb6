#pragma once

#include <string>

#include "platform/os/UrlOpener.hpp"
#include "services/bug_reports/ReportSender.hpp"

namespace BrannicGames::BugReports {

// Opens the e-mail client with a message to the support address whose body is the prefix
// followed directly by the formatted report.
class EmailReportSender : public ReportSender {
 public:
  EmailReportSender(std::shared_ptr<ILogger> logger, std::shared_ptr<Interfaces::IReportFormatter> formatter,
                    std::string email, std::string subject, std::string bodyPrefix,
                    Engine::UrlOpener& opener = Engine::UrlOpener::System());

  std::string email;
  std::string subject;
  std::string bodyPrefix;

 protected:
  void SendMe(std::shared_ptr<Interfaces::IReport> report) override;

 private:
  Engine::UrlOpener& opener_;
};

}  // namespace BrannicGames::BugReports
