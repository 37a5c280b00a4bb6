#pragma once

#include <cstdint>
#include <string>

#include "services/bug_reports/ReportFormatter.hpp"

namespace BrannicGames::BugReports {

// Writes a report as JSON. Normal gives one line per item ({"Field":"value"} and a line break,
// the last line too), which is what the player's e-mail shows; the other forms write the whole
// report object {"Build":...,"ReportInfos":[...]}: Beautified indented, Condensed on one line,
// Extreme as Condensed without any double quote.
class JsonReportFormatter : public ReportFormatter {
 public:
  enum class MinifyOptions : int32_t { Beautified = 0, Normal = 1, Condensed = 2, Extreme = 3 };

  explicit JsonReportFormatter(MinifyOptions minify);

  Engine::Task<std::string> Format(const Interfaces::IReport& report) override;
  std::string FormatReport(const Interfaces::IReport& report) const;

  static std::string AddLineBreaks(const Interfaces::IReport& report);
  static std::string RemoveCommas(const std::string& json);

  MinifyOptions minify;
};

}  // namespace BrannicGames::BugReports
