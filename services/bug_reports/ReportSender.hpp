#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app_core/logger/ILogger.hpp"
#include "services/bug_reports/interfaces/IReportFormatter.hpp"
#include "services/bug_reports/interfaces/IReportSender.hpp"

namespace BrannicGames::BugReports {

// A sender in a chain: Send refuses a report that was never built (one error line, nobody
// delivers it), otherwise delivers it and hands it to every following sender in order. The
// delivery runs on by itself: the chain never waits for it.
class ReportSender : public Interfaces::IReportSender {
 public:
  static constexpr const char* LogTag = "Bug Reports";

  ReportSender(std::shared_ptr<ILogger> logger, std::shared_ptr<Interfaces::IReportFormatter> formatter);

  void Send(std::shared_ptr<Interfaces::IReport> report) override;
  void Add(const Interfaces::ReportSenderList& sender) override;
  void Remove(const Interfaces::ReportSenderList& sender) override;

 protected:
  virtual void SendMe(std::shared_ptr<Interfaces::IReport> report) = 0;

  // Formats the report and hands the text to `deliver`, as a task nobody awaits: a failure
  // ends only this delivery and reaches the engine's log.
  static void FormatAndDeliver(std::shared_ptr<Interfaces::IReportFormatter> formatter,
                               std::shared_ptr<Interfaces::IReport> report,
                               std::function<void(const std::string&)> deliver);

  std::shared_ptr<Interfaces::IReportFormatter> formatter;
  std::shared_ptr<ILogger> logger;
  Interfaces::ReportSenderList otherSenders;
};

}  // namespace BrannicGames::BugReports
