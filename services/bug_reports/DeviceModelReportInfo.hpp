#pragma once

#include <string>

#include "platform/os/DeviceInfo.hpp"
#include "services/bug_reports/ReportInfo.hpp"

namespace BrannicGames::BugReports {

// "DeviceModel": the device model, taken when the item is made.
class DeviceModelReportInfo : public TextReportInfo {
 public:
  DeviceModelReportInfo() : TextReportInfo("DeviceModel", Engine::DeviceInfo::DeviceModel()) {}
};

}  // namespace BrannicGames::BugReports
