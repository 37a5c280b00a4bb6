#include "qa_tools/console/DebugConsole.hpp"

#include <ctime>

#include "platform/storage/Preferences.hpp"

namespace QATools {
namespace {

std::weak_ptr<DebugConsole>& Running() {
  static std::weak_ptr<DebugConsole> running;
  return running;
}

DebugLogKind KindOf(Engine::LogType type) {
  switch (type) {
    case Engine::LogType::Warning: return DebugLogKind::Warning;
    case Engine::LogType::Error: return DebugLogKind::Error;
    case Engine::LogType::Exception: return DebugLogKind::Exception;
    case Engine::LogType::Log: return DebugLogKind::Log;
  }
  return DebugLogKind::Log;
}

std::string ClockText(std::chrono::system_clock::time_point at) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

}  // namespace

std::string ToString(DebugLogKind kind) {
  switch (kind) {
    case DebugLogKind::Error: return "Error";
    case DebugLogKind::Assert: return "Assert";
    case DebugLogKind::Warning: return "Warning";
    case DebugLogKind::Log: return "Log";
    case DebugLogKind::Exception: return "Exception";
  }
  return "Log";
}

DebugLogKind ShownKind(DebugLogKind kind) {
  if (kind == DebugLogKind::Warning) return DebugLogKind::Warning;
  if (kind == DebugLogKind::Error || kind == DebugLogKind::Exception || kind == DebugLogKind::Assert)
    return DebugLogKind::Error;
  return DebugLogKind::Log;
}

class DebugConsole::Sink : public Engine::ILogSink {
 public:
  explicit Sink(std::weak_ptr<DebugConsole> console) : console_(std::move(console)) {}
  void Write(const Engine::LogEntry& entry) override {
    if (auto console = console_.lock()) console->Add(entry);
  }

 private:
  std::weak_ptr<DebugConsole> console_;
};

std::shared_ptr<DebugConsole> DebugConsole::Start(std::function<std::chrono::system_clock::time_point()> now) {
  if (auto running = Current()) running->Stop();
  auto console = std::shared_ptr<DebugConsole>(new DebugConsole());
  console->now_ = now ? std::move(now) : [] { return std::chrono::system_clock::now(); };
  console->receivesLogcat_ = Engine::Preferences::GetInt(LogcatPreferenceKey, 0) == 1;
  console->sink_ = std::make_shared<Sink>(console);
  Engine::Log::AddSink(console->sink_);
  Running() = console;
  return console;
}

void DebugConsole::Stop() {
  if (sink_) Engine::Log::RemoveSink(sink_);
  sink_.reset();
  if (Running().lock().get() == this) Running().reset();
}

std::shared_ptr<DebugConsole> DebugConsole::Current() { return Running().lock(); }

void DebugConsole::Add(const Engine::LogEntry& entry) {
  std::lock_guard lock(mutex_);
  if (entries_.size() >= MaxEntries) entries_.erase(entries_.begin());
  entries_.push_back({KindOf(entry.type), entry.message, entry.stackTrace, now_()});
}

std::vector<DebugConsole::Entry> DebugConsole::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

void DebugConsole::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

std::string DebugConsole::GetFilteredLogs(const std::function<bool(const Entry&)>& condition) const {
  std::string text;
  for (const Entry& entry : Entries()) {
    if (!condition(entry)) continue;
    if (recordArrivalTimes) text += "[" + ClockText(entry.arrival) + "]: ";
    text += entry.message + "\n" + entry.stackTrace + "\n\n";
  }
  return text;
}

std::string DebugConsole::GetAllLogs() const {
  return GetFilteredLogs([](const Entry&) { return true; });
}

}  // namespace QATools
