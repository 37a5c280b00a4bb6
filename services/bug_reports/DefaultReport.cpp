/*
 * Assembles the standard report items and runs the path from building them to opening the e-mail.
 * The constructor adds the items, BuildInfo is awaited, and only then does a sender get the
 * report.
 */
#include "services/bug_reports/DefaultReport.hpp"

#include "services/bug_reports/Constants.hpp"
#include "services/bug_reports/DeviceModelReportInfo.hpp"
#include "services/bug_reports/EmailReportSender.hpp"
#include "services/bug_reports/GameVersionReportInfo.hpp"
#include "services/bug_reports/JsonReportFormatter.hpp"
#include "services/bug_reports/OperatingSystemReportInfo.hpp"
#include "services/bug_reports/PlayerIdReportInfo.hpp"
#include "services/bug_reports/SystemLanguageReportInfo.hpp"

namespace BrannicGames::BugReports {

DefaultReport::DefaultReport(std::shared_ptr<Database::IDatabase> database, std::string playerId) {
  AddInfo(DefaultInfos(database, std::move(playerId)));
}

// The database is not used by any item. The order of this list is the order in which the items are
// added to the report.
Interfaces::ReportInfoList DefaultReport::DefaultInfos(const std::shared_ptr<Database::IDatabase>&,
                                                       std::string playerID) {
  return {std::make_shared<PlayerIdReportInfo>(std::move(playerID)), std::make_shared<GameVersionReportInfo>(),
          std::make_shared<DeviceModelReportInfo>(), std::make_shared<OperatingSystemReportInfo>(),
          std::make_shared<SystemLanguageReportInfo>()};
}

// Database, logger and player id are taken by value, so the coroutine owns them across its wait.
// The opener is only referenced and must outlive the e-mail step as well.
Engine::Task<void> DefaultReport::BuildAndSendDefaultReport(std::shared_ptr<Database::IDatabase> database,
                                                            std::shared_ptr<ILogger> logger, std::string playerId,
                                                            Engine::UrlOpener& opener) {
  // Shared ownership lets the delivery keep the report after this coroutine has ended.
  auto report = std::make_shared<DefaultReport>(std::move(database), std::move(playerId));
  co_await report->BuildInfo();
  auto formatter = std::make_shared<JsonReportFormatter>(JsonReportFormatter::MinifyOptions::Normal);
  // A local sender is enough, because its delivery works on copies of the texts and the logger.
  EmailReportSender sender(std::move(logger), formatter, Constants::DefaultUserSupportEmail(),
                           Constants::DefaultUserSupportEmailSubject(), Constants::DefaultUserSupportEmailPrefix,
                           opener);
  sender.Send(report);
}

}  // namespace BrannicGames::BugReports
