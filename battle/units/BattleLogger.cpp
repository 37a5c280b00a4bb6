/*
 * Finds the logger for battle code: the registered ILogger service if there is one, otherwise a
 * fallback that writes to the engine log. In the fallback, the overloads taking an enum tag turn
 * it into its name and forward to the string overloads, which build the line and choose the
 * severity.
 */
#include "battle/units/BattleLogger.hpp"

#include <string>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/EnumNames.hpp"

namespace Vantorel::Core::Units {
namespace {

class EngineLogLogger final : public BrannicGames::ILogger {
 public:
  void Log(BrannicGames::PackageLogTags tag, const std::string& message) override { Log(Name(tag), message); }
  void Log(const std::string& tag, const std::string& message) override { Engine::Log::Info(Line(tag, message)); }
  void LogWarning(BrannicGames::PackageLogTags tag, const std::string& message) override {
    LogWarning(Name(tag), message);
  }
  void LogWarning(const std::string& tag, const std::string& message) override {
    Engine::Log::Warning(Line(tag, message));
  }
  void LogError(BrannicGames::PackageLogTags tag, const std::string& message) override { LogError(Name(tag), message); }
  void LogError(const std::string& tag, const std::string& message) override { Engine::Log::Error(Line(tag, message)); }
  void LogException(BrannicGames::PackageLogTags tag, const std::exception_ptr& exception) override {
    LogException(Name(tag), exception);
  }
  // The engine log takes text, so the exception is described first and then written at error
  // level.
  void LogException(const std::string& tag, const std::exception_ptr& exception) override {
    Engine::Log::Error(Line(tag, Engine::Log::DescribeException(exception)));
  }

 private:
  static std::string Name(BrannicGames::PackageLogTags tag) { return Engine::EnumToString(tag); }
  // Tag "A" and message "ready" give "[A]ready", with no space between them.
  static std::string Line(const std::string& tag, const std::string& message) { return "[" + tag + "]" + message; }
};

}  // namespace

std::shared_ptr<BrannicGames::ILogger> BattleLogger() {
  // Looked up on every call, so a logger registered later replaces the fallback from the next call
  // on.
  if (auto logger = ServiceLocator::GameServices::GetService<BrannicGames::ILogger>()) return logger;
  static const auto fallback = std::make_shared<EngineLogLogger>();
  return fallback;
}

}  // namespace Vantorel::Core::Units
