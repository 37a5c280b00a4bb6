#pragma once

#include <string>

#include "services/bug_reports/ReportInfo.hpp"

namespace BrannicGames::BugReports {

// "PlayerID": the player id it is given, taken when the item is made.
class PlayerIdReportInfo : public TextReportInfo {
 public:
  explicit PlayerIdReportInfo(std::string playerId) : TextReportInfo("PlayerID", std::move(playerId)) {}
};

}  // namespace BrannicGames::BugReports
