#pragma once

#include <filesystem>
#include <string>

#include "platform/os/IEnvironment.hpp"

namespace QATools::ClickUp {

// Where the bug-report screen files its tasks. The token is a tester's personal secret and the
// host is an account setting, so neither is part of the sources or the content: they come from
// the environment variables VANTOREL_TASK_TRACKER_TOKEN and VANTOREL_TASK_TRACKER_HOST or, for
// each one not set there, from the local file named by VANTOREL_TASK_TRACKER_SETTINGS (default:
// local/task_tracker.json in the working folder, kept out of version control), a JSON object
// {"Token": "...", "Host": "https://...", "TeamName": "...", "DefaultBoardPath": "Space/Folder/List"}.
// The token is only ever sent as the "Authorization" header, never logged.
struct ClickUpSettings {
  static constexpr const char* TokenVariable = "VANTOREL_TASK_TRACKER_TOKEN";
  static constexpr const char* HostVariable = "VANTOREL_TASK_TRACKER_HOST";
  static constexpr const char* FileVariable = "VANTOREL_TASK_TRACKER_SETTINGS";
  static constexpr const char* DefaultFile = "local/task_tracker.json";
  static constexpr const char* DefaultTeamName = "Brannic Games";

  std::string Token;
  // Scheme and host (and port) of the tracker's REST interface, e.g. "https://tracker.example".
  std::string Host;
  // The team whose boards are read.
  std::string TeamName = DefaultTeamName;
  // The board the form selects after each read when it exists; none when empty.
  std::string DefaultBoardPath;

  static ClickUpSettings Load();
  static ClickUpSettings Load(const Engine::IEnvironment& environment);
  // Reads only the file; what it leaves out keeps its default.
  static ClickUpSettings LoadFile(const std::filesystem::path& file);

  // Empty when the host can be used; otherwise why not. The token travels in a header, so a
  // plain-http host is accepted only on this machine (a loopback test tracker).
  std::string HostProblem() const;
};

}  // namespace QATools::ClickUp
