#pragma once

#include <memory>

#include "app_core/app_updater/IAppUpdateRequester.hpp"
#include "app_core/logger/ILogger.hpp"

namespace BrannicGames::AppUpdater {

class AppUpdateRequester {
 public:
  // The requester for the platform the game runs on. This platform has no store update
  // service, so it is the requester for unsupported platforms.
  static std::shared_ptr<IAppUpdateRequester> GetForCurrentPlatform(std::shared_ptr<ILogger> logger);
};

}  // namespace BrannicGames::AppUpdater
