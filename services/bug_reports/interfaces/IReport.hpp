#pragma once

#include <memory>
#include <vector>

#include "platform/async/Task.hpp"
#include "services/bug_reports/interfaces/IReportInfo.hpp"

namespace BrannicGames::BugReports::Interfaces {

using ReportInfoList = std::vector<std::shared_ptr<IReportInfo>>;

// The facts a player's report carries, in order.
class IReport {
 public:
  virtual ~IReport() = default;
  // False until the items have been built.
  virtual bool Build() const = 0;
  virtual const ReportInfoList& ReportInfos() const = 0;
  // Appends them in order.
  virtual void AddInfo(const ReportInfoList& infos) = 0;
  // Takes out the first entry of each (the same item); one that is not there changes nothing.
  virtual void RemoveInfo(const ReportInfoList& infos) = 0;
  virtual Engine::Task<void> BuildInfo() = 0;
};

}  // namespace BrannicGames::BugReports::Interfaces
