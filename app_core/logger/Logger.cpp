/*
 * Filters tagged lines by per-tag level switches and passes the rest to the engine log. The
 * constructor fills one map from both configuration lists, and the logging methods only read it
 * afterwards. Overloads taking a package tag turn it into its name and call the string overload,
 * which goes through Write with the switch for its level. Exceptions are first flattened into one
 * text.
 */
#include "app_core/logger/Logger.hpp"

#include <stdexcept>

#include "platform/content/ContentDatabase.hpp"
#include "platform/text/EnumNames.hpp"

namespace BrannicGames {

Engine::Task<std::shared_ptr<Logger>> Logger::Create() {
  // Plain log lines carry no stack trace; warnings and errors keep the engine's default.
  Engine::Log::SetStackTraceLogType(Engine::LogType::Log, Engine::StackTraceLogType::None);
  Engine::ContentDatabase* content = Engine::ContentDatabase::Current();
  if (!content) throw std::logic_error("The logger needs the content database to load \"LoggerConfigProd\"");
  // Kept loaded for the run: the logger lives as long as the application.
  std::shared_ptr<LoggerConfig> config = co_await content->LoadAssetAsync<LoggerConfig>("LoggerConfigProd");
  co_return std::make_shared<Logger>(*config);
}

Logger::Logger(const LoggerConfig& loggerConfig) {
  // Package tags are keyed by member name, so a game tag with the text "Ads" collides with a
  // listed PackageLogTags::Ads and construction fails.
  for (const auto& entry : loggerConfig.PackagesActiveTags) Add(Engine::EnumToString(entry.Tag), entry);
  for (const auto& entry : loggerConfig.GameActiveTags) Add(entry.Tag, entry);
}

// Only the four switches are copied into the map; the entry's own tag field is left behind, as the
// key already holds it. The logger therefore does not refer back to the configuration.
void Logger::Add(const std::string& tag, const ILoggerActiveTag& switches) {
  // Package and game tags share one map keyed by text: the same text twice would leave it
  // unclear which switches hold, so the configuration is refused.
  if (!activeTags.emplace(tag, switches).second) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " + tag);
  }
}

// Gives a pointer to the member that holds the level's switch, so that one lookup can serve all
// levels.
bool ILoggerActiveTag::*Logger::SwitchOf(Engine::LogType level) {
  switch (level) {
    case Engine::LogType::Log: return &ILoggerActiveTag::IsLogActive;
    case Engine::LogType::Warning: return &ILoggerActiveTag::IsWarningLogActive;
    case Engine::LogType::Error: return &ILoggerActiveTag::IsErrorLogActive;
    case Engine::LogType::Exception: return &ILoggerActiveTag::IsExceptionLogActive;
  }
  // Reached only by a level outside the four cases, which then follows the plain log switch.
  return &ILoggerActiveTag::IsLogActive;
}

// A tag that is not in the map skips the switch test, leaving the answer to the engine log alone.
bool Logger::WillWrite(Engine::LogType level, const std::string& tag) const {
  auto found = activeTags.find(tag);
  if (found != activeTags.end() && !(found->second.*SwitchOf(level))) return false;
  return Engine::Log::WillWrite(level);
}

void Logger::Write(Engine::LogType level, bool ILoggerActiveTag::*levelSwitch, const std::string& tag,
                   const std::string& message) const {
  auto found = activeTags.find(tag);
  if (found != activeTags.end() && !(found->second.*levelSwitch)) return;
  Engine::Log::Write(level, "[" + tag + "]" + message);
}

void Logger::Log(PackageLogTags tag, const std::string& message) { Log(Engine::EnumToString(tag), message); }
void Logger::Log(const std::string& tag, const std::string& message) {
  Write(Engine::LogType::Log, &ILoggerActiveTag::IsLogActive, tag, message);
}

void Logger::LogWarning(PackageLogTags tag, const std::string& message) {
  LogWarning(Engine::EnumToString(tag), message);
}
void Logger::LogWarning(const std::string& tag, const std::string& message) {
  Write(Engine::LogType::Warning, &ILoggerActiveTag::IsWarningLogActive, tag, message);
}

void Logger::LogError(PackageLogTags tag, const std::string& message) { LogError(Engine::EnumToString(tag), message); }
void Logger::LogError(const std::string& tag, const std::string& message) {
  Write(Engine::LogType::Error, &ILoggerActiveTag::IsErrorLogActive, tag, message);
}

void Logger::LogException(PackageLogTags tag, const std::exception_ptr& exception) {
  LogException(Engine::EnumToString(tag), exception);
}
void Logger::LogException(const std::string& tag, const std::exception_ptr& exception) {
  // The text is built before Write looks at the switch, so a null exception throws even for a tag
  // whose exception lines are off.
  Write(Engine::LogType::Exception, &ILoggerActiveTag::IsExceptionLogActive, tag, BuildExceptionMessage(exception));
}

// Walks from the outermost exception inwards by rethrowing each one to reach its type. For "load
// failed" wrapping "file missing", the text holds the start line, "load failed", "file missing"
// and the end line, with blank lines after each message.
std::string Logger::BuildExceptionMessage(const std::exception_ptr& exception) {
  if (!exception) throw std::invalid_argument("LogException needs an exception");
  std::string text = "--- !! Start of Exception Stack !! ---\n\n";
  // Inner exceptions are the ones nested with std::throw_with_nested. C++ exceptions carry no
  // stack trace, so that line stays empty.
  std::exception_ptr current = exception;
  while (current) {
    // Starts null on each round, so an exception with nothing nested ends the loop.
    std::exception_ptr inner;
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& error) {
      text += error.what();
      if (const auto* nested = dynamic_cast<const std::nested_exception*>(&error)) inner = nested->nested_ptr();
    } catch (const std::nested_exception& nested) {
      // A nested exception not derived from std::exception has no message to add, but the walk
      // still goes on to its inner one.
      inner = nested.nested_ptr();
    } catch (...) {
      text += "Unknown exception";
    }
    text += "\n\n\n";
    current = inner;
  }
  text += "--- !! End of Exception Stack !! ---\n";
  return text;
}

}  // namespace BrannicGames
