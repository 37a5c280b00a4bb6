#pragma once

#include <string>

#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"

namespace Meta::Gacha::View {

// An error of the gacha screens under its tag through the game's logger (nothing without one).
inline void LogGachaScreenError(const char* tag, const std::string& message) {
  if (auto logger = ServiceLocator::GameServices::GetService<BrannicGames::ILogger>()) logger->LogError(tag, message);
}

}  // namespace Meta::Gacha::View
