/*
 * Turns a report into text asynchronously; the report is only borrowed, so callers keep it alive
 * until the task ends.
 */
#pragma once

#include <string>

#include "platform/async/Task.hpp"
#include "services/bug_reports/interfaces/IReport.hpp"

namespace BrannicGames::BugReports::Interfaces {

class IReportFormatter {
 public:
  virtual ~IReportFormatter() = default;
  virtual Engine::Task<std::string> Format(const IReport& report) = 0;
};

}  // namespace BrannicGames::BugReports::Interfaces
