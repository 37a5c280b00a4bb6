#pragma once

#include "services/bug_reports/ReportSender.hpp"

namespace BrannicGames::BugReports {

// Writes the formatted report to the engine's log at the information level.
class LogReportSender : public ReportSender {
 public:
  using ReportSender::ReportSender;

 protected:
  void SendMe(std::shared_ptr<Interfaces::IReport> report) override;
};

}  // namespace BrannicGames::BugReports
