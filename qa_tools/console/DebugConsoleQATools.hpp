#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "qa_tools/console/DebugConsole.hpp"

namespace QATools {

// Tester actions over the in-game debug console: export (as an e-mail) and copy the log lines
// of a set of kinds, and switch the console's capture of the system log.
class DebugConsoleQATools {
 public:
  static constexpr const char* Category = "Debug Console";
  // Where exported logs are addressed; none set means the mail client asks.
  static constexpr const char* MailboxVariable = "VANTOREL_LOG_EXPORT_MAILBOX";

  static const std::vector<DebugLogKind>& WarningSet();
  static const std::vector<DebugLogKind>& ErrorSet();

  static void RegisterTesterActions();

  // The text of the console's lines of those kinds, or all of them without a set. Fails
  // (std::runtime_error) when no console runs.
  static std::string GetLogs(const std::optional<std::vector<DebugLogKind>>& types);
  static void ExportDebugConsoleLog(const std::optional<std::vector<DebugLogKind>>& types);
  static void CopyLogs(const std::optional<std::vector<DebugLogKind>>& types);

  static void ExportWarningLogs();
  static void ExportErrorLogs();
  static void ExportFullLogs();
  static void CopyWarningLogs();
  static void CopyErrorLogs();
  static void CopyFullLogs();
  static void ToggleLogcat(int32_t state);
  static Engine::Task<std::string> ReceiveLogcatLogsLabel();

  // Letters, digits and "-_.!*()" stay, a space becomes "+", any other byte "%XX".
  static std::string EncodeForMail(const std::string& text);
};

}  // namespace QATools
