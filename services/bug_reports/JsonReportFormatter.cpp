#include "services/bug_reports/JsonReportFormatter.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace BrannicGames::BugReports {
namespace {

// Text a device reports is not always valid UTF-8: it is written with replacement characters
// instead of failing the report.
std::string Dump(const nlohmann::ordered_json& json, int indent = -1) {
  return json.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::ordered_json ReportObject(const Interfaces::IReport& report) {
  nlohmann::ordered_json infos = nlohmann::ordered_json::array();
  for (const auto& info : report.ReportInfos()) infos.push_back(info->ToJson());
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["Build"] = report.Build();
  json["ReportInfos"] = std::move(infos);
  return json;
}

}  // namespace

JsonReportFormatter::JsonReportFormatter(MinifyOptions minify) : minify(minify) {}

Engine::Task<std::string> JsonReportFormatter::Format(const Interfaces::IReport& report) {
  return Engine::Tasks::FromResult(FormatReport(report));
}

std::string JsonReportFormatter::FormatReport(const Interfaces::IReport& report) const {
  switch (minify) {
    case MinifyOptions::Normal:
      return AddLineBreaks(report);
    case MinifyOptions::Beautified:
      return Dump(ReportObject(report), 2);
    case MinifyOptions::Extreme:
      return RemoveCommas(Dump(ReportObject(report)));
    case MinifyOptions::Condensed:
    default:
      return Dump(ReportObject(report));
  }
}

std::string JsonReportFormatter::AddLineBreaks(const Interfaces::IReport& report) {
  std::string text;
  for (const auto& info : report.ReportInfos()) text += Dump(info->ToJson()) + "\n";
  return text;
}

std::string JsonReportFormatter::RemoveCommas(const std::string& json) {
  // Named after what it was meant to do; it takes out the double quotes (the commas stay).
  std::string text = json;
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  return text;
}

}  // namespace BrannicGames::BugReports
