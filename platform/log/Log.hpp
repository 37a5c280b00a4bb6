#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogType { Log, Warning, Error, Exception };

// How much call-stack detail the engine attaches per level; kept as configuration only.
enum class StackTraceLogType { None, ScriptOnly, Full };

struct LogEntry {
  LogType type = LogType::Log;
  std::string message;
  // Where the line was written from, when the writer knows it; empty otherwise (C++ keeps no
  // stack trace by itself).
  std::string stackTrace;
};

// A destination for engine log entries. Sinks are called on the thread that writes the line, which
// may be any thread (a sink is the engine's threaded log callback).
class ILogSink {
 public:
  virtual ~ILogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

// Something that makes a line's text when called: the text of a line written often (every
// frame, every attribute change) is built only when someone will read it.
template <typename T>
concept LogTextBuilder = std::invocable<T&> && std::convertible_to<std::invoke_result_t<T&>, std::string_view>;

// The engine's log: every line the game writes ends here, with its level kept.
class Log {
 public:
  static void Write(LogType type, std::string_view message);
  static void Write(LogType type, std::string_view message, std::string_view stackTrace);
  static void Info(std::string_view message) { Write(LogType::Log, message); }
  static void Warning(std::string_view message) { Write(LogType::Warning, message); }
  static void Error(std::string_view message) { Write(LogType::Error, message); }

  // Whether a line of this level reaches anyone: the stderr sink while it is on, or an added
  // sink. Every level goes to the same sinks, so today the answer is the same for each.
  static bool WillWrite(LogType type);
  // The same lines as above, with the text built only when WillWrite says it will be read.
  template <LogTextBuilder BuildText>
  static void Write(LogType type, BuildText&& buildText) {
    if (WillWrite(type)) Write(type, std::string_view(buildText()));
  }
  template <LogTextBuilder BuildText>
  static void Info(BuildText&& buildText) { Write(LogType::Log, buildText); }
  template <LogTextBuilder BuildText>
  static void Warning(BuildText&& buildText) { Write(LogType::Warning, buildText); }
  template <LogTextBuilder BuildText>
  static void Error(BuildText&& buildText) { Write(LogType::Error, buildText); }
  // Writes an exception entry: "<TypeName>: <what>".
  static void Exception(const std::exception& error);
  static void Exception(const std::exception_ptr& error);
  static std::string DescribeException(const std::exception& error);
  static std::string DescribeException(const std::exception_ptr& error);

  static void AddSink(std::shared_ptr<ILogSink> sink);
  static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
  // The stderr sink is on by default; tests that capture may silence it.
  static void SetStderrEnabled(bool enabled);

  static void SetStackTraceLogType(LogType type, StackTraceLogType mode);
  static StackTraceLogType GetStackTraceLogType(LogType type);
};

const char* ToString(LogType type);

// Keeps every entry in memory; tests assert on the exact lines.
class CaptureSink : public ILogSink {
 public:
  void Write(const LogEntry& entry) override;
  std::vector<LogEntry> Entries() const;
  std::vector<std::string> Messages() const;
  std::vector<std::string> Messages(LogType type) const;
  size_t Count(LogType type) const;
  bool Contains(std::string_view message) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

// Installs a capture sink for its lifetime.
class ScopedLogCapture {
 public:
  explicit ScopedLogCapture(bool silenceStderr = true);
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
  CaptureSink& Sink() { return *sink_; }
  CaptureSink* operator->() { return sink_.get(); }

 private:
  std::shared_ptr<CaptureSink> sink_;
  bool restoreStderr_;
};

}  // namespace Engine
