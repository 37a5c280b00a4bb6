/*
 * Hands out the requester that only logs a line and completes, passing the logger on to it.
 */
#include "app_core/app_updater/AppUpdateRequester.hpp"

#include "app_core/app_updater/UnsupportedPlatformUpdateRequester.hpp"

namespace BrannicGames::AppUpdater {

std::shared_ptr<IAppUpdateRequester> AppUpdateRequester::GetForCurrentPlatform(std::shared_ptr<ILogger> logger) {
  return std::make_shared<UnsupportedPlatformUpdateRequester>(std::move(logger));
}

}  // namespace BrannicGames::AppUpdater
