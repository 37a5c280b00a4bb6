#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/async/Task.hpp"

namespace BrannicGames::BugReports::Interfaces {

// One fact of a report.
class IReportInfo {
 public:
  virtual ~IReportInfo() = default;
  // Prepares the item's value.
  virtual Engine::Task<void> Create() = 0;
  // The item as JSON: an object with its one field as the only member.
  virtual nlohmann::ordered_json ToJson() const = 0;
};

}  // namespace BrannicGames::BugReports::Interfaces
