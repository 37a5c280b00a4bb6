#pragma once

#include <string>

#include "platform/loop/Application.hpp"
#include "services/bug_reports/ReportInfo.hpp"

namespace BrannicGames::BugReports {

// "GameVersion": the app's version, taken when the item is made.
class GameVersionReportInfo : public TextReportInfo {
 public:
  GameVersionReportInfo() : TextReportInfo("GameVersion", Engine::Application::version()) {}
};

}  // namespace BrannicGames::BugReports
