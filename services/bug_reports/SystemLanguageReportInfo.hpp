#pragma once

#include <string>

#include "platform/loop/Application.hpp"
#include "services/bug_reports/ReportInfo.hpp"

namespace BrannicGames::BugReports {

// "SystemLanguage": the name of the system language, such as English, taken when the item is made.
class SystemLanguageReportInfo : public TextReportInfo {
 public:
  SystemLanguageReportInfo() : TextReportInfo("SystemLanguage", Engine::Application::systemLanguage()) {}
};

}  // namespace BrannicGames::BugReports
