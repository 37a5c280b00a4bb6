#pragma once

#include <memory>

#include "app_core/logger/ILogger.hpp"

namespace BrannicGames::BugReports {

// A logger for the bug-report package. Reading it while none is set warns and gives none.
class BugReportConfig {
 public:
  BugReportConfig() = delete;

  static std::shared_ptr<ILogger> Logger();
  static void SetLogger(std::shared_ptr<ILogger> logger);
};

}  // namespace BrannicGames::BugReports
