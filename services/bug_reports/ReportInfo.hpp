#pragma once

#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "services/bug_reports/interfaces/IReportInfo.hpp"

namespace BrannicGames::BugReports {

// Base of the report items. The default items take their values when they are made, so
// creating them has nothing left to do.
class ReportInfo : public Interfaces::IReportInfo {
 public:
  Engine::Task<void> Create() override { return Engine::Tasks::CompletedTask(); }
};

// An item whose one field is a text (written as null when it is missing).
class TextReportInfo : public ReportInfo {
 public:
  nlohmann::ordered_json ToJson() const override {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    if (value_) {
      json[fieldName_] = *value_;
    } else {
      json[fieldName_] = nullptr;
    }
    return json;
  }

 protected:
  TextReportInfo(std::string fieldName, std::optional<std::string> value)
      : fieldName_(std::move(fieldName)), value_(std::move(value)) {}

 private:
  std::string fieldName_;
  std::optional<std::string> value_;
};

}  // namespace BrannicGames::BugReports
