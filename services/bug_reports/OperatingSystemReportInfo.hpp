#pragma once

#include <string>

#include "platform/os/DeviceInfo.hpp"
#include "services/bug_reports/ReportInfo.hpp"

namespace BrannicGames::BugReports {

// "OperatingSystem": the operating system's name and version, taken when the item is made.
class OperatingSystemReportInfo : public TextReportInfo {
 public:
  OperatingSystemReportInfo() : TextReportInfo("OperatingSystem", Engine::DeviceInfo::OperatingSystem()) {}
};

}  // namespace BrannicGames::BugReports
