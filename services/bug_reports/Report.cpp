/*
 * Keeps a report's items in one ordered list and prepares them together; the build flag is what
 * ReportSender::Send checks before delivering.
 */
#include "services/bug_reports/Report.hpp"

#include <algorithm>

#include "platform/async/Async.hpp"

namespace BrannicGames::BugReports {

void Report::AddInfo(const Interfaces::ReportInfoList& infos) {
  reportInfos.insert(reportInfos.end(), infos.begin(), infos.end());
}

void Report::RemoveInfo(const Interfaces::ReportInfoList& infos) {
  for (const auto& info : infos) {
    auto found = std::find(reportInfos.begin(), reportInfos.end(), info);
    // Erases one match per given entry: removing {a} from [a, b, a] leaves [b, a].
    if (found != reportInfos.end()) reportInfos.erase(found);
  }
}

Engine::Task<void> Report::BuildInfo() {
  std::vector<Engine::Task<void>> creations;
  creations.reserve(reportInfos.size());
  for (const auto& info : reportInfos) creations.push_back(info->Create());
  co_await Engine::Async::WhenAll(std::move(creations));
  // Comes after the await, so a failed creation leaves the flag as it was.
  build = true;
}

}  // namespace BrannicGames::BugReports
