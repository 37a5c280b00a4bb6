#pragma once

#include "services/bug_reports/interfaces/IReport.hpp"

namespace BrannicGames::BugReports {

class Report : public Interfaces::IReport {
 public:
  bool Build() const override { return build; }
  const Interfaces::ReportInfoList& ReportInfos() const override { return reportInfos; }
  void AddInfo(const Interfaces::ReportInfoList& infos) override;
  void RemoveInfo(const Interfaces::ReportInfoList& infos) override;
  // Creates every item together, then marks the report built; a failing item fails it.
  Engine::Task<void> BuildInfo() override;

 protected:
  bool build = false;
  Interfaces::ReportInfoList reportInfos;
};

}  // namespace BrannicGames::BugReports
