#pragma once

#include <memory>
#include <string>

#include "app_core/logger/ILogger.hpp"
#include "persistence/database/IDatabase.hpp"
#include "platform/os/UrlOpener.hpp"
#include "services/bug_reports/Report.hpp"

namespace BrannicGames::BugReports {

// The game's report: player id, game version, device model, operating system and system
// language, in this order.
class DefaultReport : public Report {
 public:
  DefaultReport(std::shared_ptr<Database::IDatabase> database, std::string playerId);

  static Interfaces::ReportInfoList DefaultInfos(const std::shared_ptr<Database::IDatabase>& database,
                                                 std::string playerID);

  // What the settings popup's report button does: builds the default report and opens the
  // e-mail client with it, one JSON line per item below the request to describe the problem.
  // The e-mail step runs on without being awaited.
  static Engine::Task<void> BuildAndSendDefaultReport(std::shared_ptr<Database::IDatabase> database,
                                                      std::shared_ptr<ILogger> logger, std::string playerId,
                                                      Engine::UrlOpener& opener = Engine::UrlOpener::System());
};

}  // namespace BrannicGames::BugReports
