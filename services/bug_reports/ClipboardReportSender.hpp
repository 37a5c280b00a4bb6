#pragma once

#include "services/bug_reports/ReportSender.hpp"

namespace BrannicGames::BugReports {

// Puts the formatted report on the system clipboard.
class ClipboardReportSender : public ReportSender {
 public:
  using ReportSender::ReportSender;

 protected:
  void SendMe(std::shared_ptr<Interfaces::IReport> report) override;
};

}  // namespace BrannicGames::BugReports
