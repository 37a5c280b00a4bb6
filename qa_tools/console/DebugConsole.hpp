#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/log/Log.hpp"

namespace QATools {

// How the console shows a line.
enum class DebugLogKind { Error, Assert, Warning, Log, Exception };

// The in-game debug console: keeps every line of the engine log with its stack trace and
// arrival time, in arrival order, for the tester panel to show, filter, export and copy. Lines
// may arrive from any thread; reading happens on the main thread. While it runs, the console is
// the one DebugConsole::Current().
class DebugConsole : public std::enable_shared_from_this<DebugConsole> {
 public:
  struct Entry {
    DebugLogKind kind = DebugLogKind::Log;
    std::string message;
    std::string stackTrace;
    // Local wall-clock time of arrival.
    std::chrono::system_clock::time_point arrival;
  };

  static constexpr const char* LogcatPreferenceKey = "ingame_debug_console_logcat_enabled";
  // The most lines kept; older ones go first, so a long session cannot fill memory.
  static constexpr std::size_t MaxEntries = 5000;

  // Starts receiving the log; reads the system-log preference.
  static std::shared_ptr<DebugConsole> Start(std::function<std::chrono::system_clock::time_point()> now = {});
  // Stops receiving; Current() is none afterwards.
  void Stop();
  static std::shared_ptr<DebugConsole> Current();

  std::vector<Entry> Entries() const;
  void Clear();
  // Whether the console records arrival times (shown as "[HH:mm:ss]: ").
  bool recordArrivalTimes = true;

  // The text of the entries that satisfy the condition, each as "[HH:mm:ss]: " (when times are
  // recorded), the message, a line break, the stack trace, a line break, and one more.
  std::string GetFilteredLogs(const std::function<bool(const Entry&)>& condition) const;
  // The same for every entry.
  std::string GetAllLogs() const;

  // Whether it receives the device's system log; read from the preference when it started.
  bool ReceivesLogcat() const { return receivesLogcat_; }

 private:
  class Sink;
  std::function<std::chrono::system_clock::time_point()> now_;
  std::shared_ptr<Sink> sink_;
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  bool receivesLogcat_ = false;
  void Add(const Engine::LogEntry& entry);
};

std::string ToString(DebugLogKind kind);
// The kind a line is shown and filtered as: errors, exceptions and asserts all carry the error
// icon, so they are one kind there.
DebugLogKind ShownKind(DebugLogKind kind);

}  // namespace QATools
