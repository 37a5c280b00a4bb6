/*
 * Collects log output in memory so that tests can check what was written and at which level. Every
 * override passes through Add, which formats the line and appends it to the public entries list.
 * Lines then picks out one level, and Clear empties the list between steps of a test.
 */
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "app_core/logger/ILogger.hpp"

namespace Vantorel::Testing {

// Keeps every tagged line the code under test writes, as the logger would print it.
class RecordingLogger final : public BrannicGames::ILogger {
 public:
  enum class Level { Log, Warning, Error, Exception };
  struct Entry {
    Level level;
    std::string line;  // "[" + tag + "]" + message
  };

  // The enum-tagged overloads write "?" for the tag, so lines with different package tags look
  // alike.
  void Log(BrannicGames::PackageLogTags, const std::string& message) override { Add(Level::Log, "?", message); }
  void Log(const std::string& tag, const std::string& message) override { Add(Level::Log, tag, message); }
  void LogWarning(BrannicGames::PackageLogTags, const std::string& message) override {
    Add(Level::Warning, "?", message);
  }
  void LogWarning(const std::string& tag, const std::string& message) override { Add(Level::Warning, tag, message); }
  void LogError(BrannicGames::PackageLogTags, const std::string& message) override { Add(Level::Error, "?", message); }
  void LogError(const std::string& tag, const std::string& message) override { Add(Level::Error, tag, message); }
  // The exception itself is not examined; the fixed text "exception" stands for it, whatever was
  // thrown.
  void LogException(BrannicGames::PackageLogTags, const std::exception_ptr&) override {
    Add(Level::Exception, "?", "exception");
  }
  void LogException(const std::string& tag, const std::exception_ptr&) override {
    Add(Level::Exception, tag, "exception");
  }

  // Keeps the order of writing within the level, but not how its lines fell among those of other
  // levels.
  std::vector<std::string> Lines(Level level) const {
    std::vector<std::string> lines;
    for (const auto& entry : entries) {
      if (entry.level == level) lines.push_back(entry.line);
    }
    return lines;
  }
  void Clear() { entries.clear(); }

  std::vector<Entry> entries;

 private:
  // Tag "Cards" and message "ready" give "[Cards]ready", with no space between.
  void Add(Level level, const std::string& tag, const std::string& message) {
    entries.push_back({level, "[" + tag + "]" + message});
  }
};

}  // namespace Vantorel::Testing
