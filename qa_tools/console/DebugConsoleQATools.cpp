/*
 * Turns the debug console's stored lines into text that a tester can mail or copy, and stores the
 * switch for system-log capture. The export and copy actions are thin wrappers that pick a set of
 * kinds, or none for the full log, and all of them pass through GetLogs. From there the text goes
 * either into a mailto link, encoded byte by byte, or onto the clipboard. No state is kept here:
 * each call looks up the current console again, so one must be running. RegisterTesterActions
 * connects these functions to the tester panel.
 */
#include "qa_tools/console/DebugConsoleQATools.hpp"

#include <cctype>
#include <ctime>
#include <stdexcept>

#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "platform/os/Clipboard.hpp"
#include "platform/os/SystemEnvironment.hpp"
#include "platform/storage/Preferences.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"
#include "services/bug_reports/EmailHelper.hpp"

namespace QATools {
namespace {

// Turns a missing console into an exception, so callers can use the result without a null check.
// The returned shared pointer also keeps the console alive for the rest of the call, even if it is
// stopped meanwhile.
std::shared_ptr<DebugConsole> RequireConsole() {
  auto console = DebugConsole::Current();
  if (!console) throw std::runtime_error("The debug console is not running");
  return console;
}

// Empty text counts as blank too, because the loop then finds nothing to reject.
bool IsBlank(const std::string& text) {
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string LocalDateTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's own struct instead of a shared static one, so calls on other
  // threads cannot overwrite it.
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
  return text;
}

}  // namespace

const std::vector<DebugLogKind>& DebugConsoleQATools::WarningSet() {
  static const std::vector<DebugLogKind> set{DebugLogKind::Warning};
  return set;
}

// Names all three error kinds although entries are compared by their shown kind, so the "no logs"
// notice lists each of them.
const std::vector<DebugLogKind>& DebugConsoleQATools::ErrorSet() {
  static const std::vector<DebugLogKind> set{DebugLogKind::Error, DebugLogKind::Exception, DebugLogKind::Assert};
  return set;
}

std::string DebugConsoleQATools::GetLogs(const std::optional<std::vector<DebugLogKind>>& types) {
  auto console = RequireConsole();
  std::string text;
  std::string kinds;
  if (types) {
    text = console->GetFilteredLogs([&](const DebugConsole::Entry& entry) {
      // The entry's kind is folded before the comparison, so a set must contain the folded kind to
      // match; listing only a kind that ShownKind maps to another one finds nothing.
      const DebugLogKind shown = ShownKind(entry.kind);
      for (DebugLogKind kind : *types)
        if (kind == shown) return true;
      return false;
    });
    for (DebugLogKind kind : *types) kinds += (kinds.empty() ? "" : ", ") + ToString(kind);
  } else {
    text = console->GetAllLogs();
  }
  // The notice is written after the text was built, so it cannot appear in the result. Blank text
  // is still returned, and the callers export or copy it like any other.
  if (IsBlank(text))
    Engine::Log::Info("No logs of type " + kinds +
                      " were found in the Debug Console.If this is an error, try opening and closing the Debug "
                      "Console and then try again.");
  return text;
}

std::string DebugConsoleQATools::EncodeForMail(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (char c : text) {
    // As a plain char, a byte above 0x7F may be negative, which isalnum does not accept and which
    // would give a wrong index into kHex.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || std::string_view("-_.!*()").find(c) != std::string_view::npos) {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += '%';
      // High half first, then the low half: a line break, 0x0A, becomes "%0A", and a two-byte
      // UTF-8 character becomes two such groups.
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

void DebugConsoleQATools::ExportDebugConsoleLog(const std::optional<std::vector<DebugLogKind>>& types) {
  // Fetched first, so without a running console the exception leaves before any mail is opened.
  const std::string text = GetLogs(types);
  const std::string subject = "Log " + Engine::Application::identifier() + ", " + LocalDateTime();
  const std::string mailbox = Engine::SystemEnvironment::Instance().Get(MailboxVariable).value_or("");
  Engine::Application::OpenURL("mailto:" + Vantorel::EmailHelper::EscapeAddress(mailbox) + "?subject=" + EncodeForMail(subject) +
                               "&body=" + EncodeForMail(text));
}

void DebugConsoleQATools::CopyLogs(const std::optional<std::vector<DebugLogKind>>& types) {
  const std::string text = GetLogs(types);
  Engine::Clipboard::Current().SetText(text);
}

void DebugConsoleQATools::ExportWarningLogs() { ExportDebugConsoleLog(WarningSet()); }
void DebugConsoleQATools::ExportErrorLogs() { ExportDebugConsoleLog(ErrorSet()); }
void DebugConsoleQATools::ExportFullLogs() { ExportDebugConsoleLog(std::nullopt); }
void DebugConsoleQATools::CopyWarningLogs() { CopyLogs(WarningSet()); }
void DebugConsoleQATools::CopyErrorLogs() { CopyLogs(ErrorSet()); }
void DebugConsoleQATools::CopyFullLogs() { CopyLogs(std::nullopt); }

// Changes only the stored preference. The running console read it at its start, so ReceivesLogcat
// keeps its old answer until the next one.
void DebugConsoleQATools::ToggleLogcat(int32_t state) {
  Engine::Preferences::SetInt(DebugConsole::LogcatPreferenceKey, state);
  Engine::Preferences::Save();
  Engine::Log::Info(std::string("LogCat logging enabled: ") + (state == 1 ? "True" : "False") +
                    ". Restart the game to apply the changes.");
}

// This is a plain function returning a finished task, not a coroutine, so a missing console throws
// from the call itself and not through the task.
Engine::Task<std::string> DebugConsoleQATools::ReceiveLogcatLogsLabel() {
  auto console = RequireConsole();
  return Engine::Tasks::FromResult(std::string("Receive Logcat Logs:") + (console->ReceivesLogcat() ? "True" : "False"));
}

void DebugConsoleQATools::RegisterTesterActions() {
  struct Button {
    const char* label;
    const char* name;
    void (*function)();
  };
  const Button buttons[] = {
      {"Export Warnings", "DebugConsoleQATools.ExportWarningLogs", &ExportWarningLogs},
      {"Export Errors", "DebugConsoleQATools.ExportErrorLogs", &ExportErrorLogs},
      {"Export Full Log", "DebugConsoleQATools.ExportFullLogs", &ExportFullLogs},
      {"Copy Warnings", "DebugConsoleQATools.CopyWarningLogs", &CopyWarningLogs},
      {"Copy Errors", "DebugConsoleQATools.CopyErrorLogs", &CopyErrorLogs},
      {"Copy Full Log", "DebugConsoleQATools.CopyFullLogs", &CopyFullLogs},
  };
  for (const Button& button : buttons) QAToolsRegistry::RegisterButton(Category, button.label, button.name, button.function);
  // Both logcat buttons share one function and differ only in the bound argument, typed int32_t
  // like the parameter of ToggleLogcat.
  QAToolsRegistry::RegisterButton(Category, "Enable LogCat Logging", "DebugConsoleQATools.ToggleLogcat", &ToggleLogcat,
                                  {int32_t{1}});
  QAToolsRegistry::RegisterButton(Category, "Disable LogCat Logging", "DebugConsoleQATools.ToggleLogcat", &ToggleLogcat,
                                  {int32_t{0}});
  QAToolsRegistry::RegisterLabel(Category, "DebugConsoleQATools.ReceiveLogcatLogsLabel", &ReceiveLogcatLogsLabel, {}, 2);
}

}  // namespace QATools
