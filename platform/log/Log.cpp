/*
 * Sends each log line to stderr and to the added sinks, whose list and switches live in one
 * process-wide state. The central Write asks WillWrite, copies the sink list under the mutex and
 * delivers after releasing it. Exceptions are first turned into text and then take the same path.
 * The capture classes are a sink with its own lock and a guard that adds and removes it.
 */
#include "platform/log/Log.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

namespace Engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::shared_ptr<ILogSink>> sinks;
  // The size of sinks, readable without the lock: WillWrite is asked on hot paths.
  std::atomic<size_t> sinkCount{0};
  std::atomic<bool> stderrEnabled{true};
  // Indexed by the LogType value, so the size has to cover every level; each starts as None.
  std::array<std::atomic<StackTraceLogType>, 4> stackTrace{};
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

std::string Demangle(const char* name) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                    std::free);
  std::string full = (status == 0 && demangled) ? demangled.get() : name;
  // Show the type's own name, as the managed runtime's log does, without namespaces.
  size_t depth = 0;
  size_t cut = 0;
  // Only a "::" outside template brackets moves the cut. For Engine::Box<Engine::Item> the cut
  // becomes 8 and the inner "::" sits at depth 1, so the result is Box<Engine::Item>.
  for (size_t i = 0; i < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') cut = i + 2;
  }
  return full.substr(cut);
}

}  // namespace

const char* ToString(LogType type) {
  switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

void Log::Write(LogType type, std::string_view message) { Write(type, message, {}); }

bool Log::WillWrite(LogType) {
  const LogState& state = State();
  // Relaxed loads suffice because no other data is read on the strength of these values; Write
  // takes the list itself under the lock.
  return state.stderrEnabled.load(std::memory_order_relaxed) || state.sinkCount.load(std::memory_order_relaxed) > 0;
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
  if (!WillWrite(type)) return;
  LogEntry entry{type, std::string(message), std::string(stackTrace)};
  // Sinks are called from this copy without the lock, so a sink may log or change the sink list
  // without deadlock. The copy also keeps them alive, and a sink removed meanwhile can still
  // receive this entry.
  std::vector<std::shared_ptr<ILogSink>> sinks;
  {
    std::lock_guard lock(State().mutex);
    sinks = State().sinks;
  }
  if (State().stderrEnabled.load()) {
    std::fprintf(stderr, "%s: %s\n", ToString(type), entry.message.c_str());
  }
  for (auto& sink : sinks) sink->Write(entry);
}

std::string Log::DescribeException(const std::exception& error) {
  // typeid on a reference to a polymorphic type gives the thrown object's own type, not
  // std::exception.
  return Demangle(typeid(error).name()) + ": " + error.what();
}

std::string Log::DescribeException(const std::exception_ptr& error) {
  // Rethrowing a null exception_ptr is undefined, so it is answered here.
  if (!error) return "Exception: (none)";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return DescribeException(e);
  } catch (...) {
    return "Exception: unknown exception";
  }
}

void Log::Exception(const std::exception& error) { Write(LogType::Exception, DescribeException(error)); }

void Log::Exception(const std::exception_ptr& error) { Write(LogType::Exception, DescribeException(error)); }

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
  std::lock_guard lock(State().mutex);
  State().sinks.push_back(std::move(sink));
  // Updated under the same lock as the list, so the count follows each change to it.
  State().sinkCount = State().sinks.size();
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
  std::lock_guard lock(State().mutex);
  auto& sinks = State().sinks;
  // Only the first match goes: a sink added twice needs two removals. An unknown sink changes
  // nothing.
  auto it = std::find(sinks.begin(), sinks.end(), sink);
  if (it != sinks.end()) sinks.erase(it);
  State().sinkCount = sinks.size();
}

void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

void Log::SetStackTraceLogType(LogType type, StackTraceLogType mode) {
  State().stackTrace[static_cast<size_t>(type)] = mode;
}

StackTraceLogType Log::GetStackTraceLogType(LogType type) {
  return State().stackTrace[static_cast<size_t>(type)].load();
}

void CaptureSink::Write(const LogEntry& entry) {
  std::lock_guard lock(mutex_);
  entries_.push_back(entry);
}

std::vector<LogEntry> CaptureSink::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<std::string> CaptureSink::Messages() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (auto& e : entries_) out.push_back(e.message);
  return out;
}

std::vector<std::string> CaptureSink::Messages(LogType type) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (auto& e : entries_)
    if (e.type == type) out.push_back(e.message);
  return out;
}

size_t CaptureSink::Count(LogType type) const {
  std::lock_guard lock(mutex_);
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.type == type; }));
}

// Matches a whole message exactly, not a part of one.
bool CaptureSink::Contains(std::string_view message) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.message == message; });
}

void CaptureSink::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

ScopedLogCapture::ScopedLogCapture(bool silenceStderr)
    : sink_(std::make_shared<CaptureSink>()), restoreStderr_(silenceStderr) {
  if (silenceStderr) Log::SetStderrEnabled(false);
  Log::AddSink(sink_);
}

ScopedLogCapture::~ScopedLogCapture() {
  // A writer that copied the list earlier may still call the sink; its shared ownership keeps it
  // alive until then.
  Log::RemoveSink(sink_);
  if (restoreStderr_) Log::SetStderrEnabled(true);
}

}  // namespace Engine
