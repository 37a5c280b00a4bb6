#pragma once

#include <string>

namespace Vantorel {

// The stage run's log lines go to the game's tagged logger, or to the engine log while no logger
// is registered, so that nothing the run reports is lost in a bare test or early start-up.
class RunLog {
 public:
  RunLog() = delete;

  static void Info(const std::string& tag, const std::string& message);
  static void Warning(const std::string& tag, const std::string& message);
  static void Error(const std::string& tag, const std::string& message);
};

}  // namespace Vantorel
