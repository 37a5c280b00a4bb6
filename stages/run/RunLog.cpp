/*
 * Passes tagged messages to the registered logger or, without one, to the engine log. The logger
 * is looked up at each call, so one registered later is used from then on.
 */
#include "stages/run/RunLog.hpp"

#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "platform/log/Log.hpp"

namespace Vantorel {
namespace {

std::shared_ptr<BrannicGames::ILogger> Logger() {
  return ServiceLocator::GameServices::GetService<BrannicGames::ILogger>();
}

}  // namespace

void RunLog::Info(const std::string& tag, const std::string& message) {
  if (auto logger = Logger()) {
    logger->Log(tag, message);
  } else {
    // The tag becomes a prefix without a space: "Cards" and "ready" give "[Cards]ready".
    Engine::Log::Info("[" + tag + "]" + message);
  }
}

void RunLog::Warning(const std::string& tag, const std::string& message) {
  if (auto logger = Logger()) {
    logger->LogWarning(tag, message);
  } else {
    Engine::Log::Warning("[" + tag + "]" + message);
  }
}

void RunLog::Error(const std::string& tag, const std::string& message) {
  if (auto logger = Logger()) {
    logger->LogError(tag, message);
  } else {
    Engine::Log::Error("[" + tag + "]" + message);
  }
}

}  // namespace Vantorel
