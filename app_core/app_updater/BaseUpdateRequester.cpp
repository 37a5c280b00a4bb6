/*
 * Forwards each report to the logger method that matches its level, under the shared tag.
 */
#include "app_core/app_updater/BaseUpdateRequester.hpp"

#include <stdexcept>

namespace BrannicGames::AppUpdater {

void BaseUpdateRequester::Log(Engine::LogType logType, const std::string& message) {
  switch (logType) {
    case Engine::LogType::Error: logger->LogError(LoggerTag, message); return;
    case Engine::LogType::Warning: logger->LogWarning(LoggerTag, message); return;
    case Engine::LogType::Log: logger->Log(LoggerTag, message); return;
    default: break;
  }
  // Reached only for a level without a case above; each handled case has already returned. An
  // exception has its own overload.
  throw std::logic_error("Log type not implemented for the app updater: " + std::string(Engine::ToString(logType)));
}

void BaseUpdateRequester::Log(const std::exception_ptr& exception) { logger->LogException(LoggerTag, exception); }

}  // namespace BrannicGames::AppUpdater
