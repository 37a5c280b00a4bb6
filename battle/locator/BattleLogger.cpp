#include "battle/locator/BattleLogger.hpp"

#include "app_core/logger/Logger.hpp"
#include "app_core/logger/LoggerConfig.hpp"
#include "app_core/service_locator/GameServices.hpp"

namespace Vantorel::Core::Units {

std::shared_ptr<BrannicGames::ILogger> BattleLogger() {
  if (auto logger = ServiceLocator::GameServices::GetService<BrannicGames::ILogger>()) return logger;
  // A logger whose configuration switches nothing off writes every line, so nothing is lost.
  static const auto fallback = std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig{});
  return fallback;
}

}  // namespace Vantorel::Core::Units
