#pragma once

#include <memory>
#include <vector>

#include "services/bug_reports/interfaces/IReport.hpp"

namespace BrannicGames::BugReports::Interfaces {

class IReportSender;
using ReportSenderList = std::vector<std::shared_ptr<IReportSender>>;

// Delivers a report, then hands it to the senders added after it.
class IReportSender {
 public:
  virtual ~IReportSender() = default;
  virtual void Send(std::shared_ptr<IReport> report) = 0;
  // Appends to the senders that follow this one.
  virtual void Add(const ReportSenderList& sender) = 0;
  // Takes out the first entry of each (the same sender).
  virtual void Remove(const ReportSenderList& sender) = 0;
};

}  // namespace BrannicGames::BugReports::Interfaces
