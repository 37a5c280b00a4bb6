#pragma once

#include "app_core/app_updater/AppUpdateTypes.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames::AppUpdater {

// The store's in-app update service, as the requester uses it. Each call may also fail with an
// exception of the service's own.
class IAppUpdateManager {
 public:
  virtual ~IAppUpdateManager() = default;

  virtual Engine::Task<AppUpdateInfoResult> GetAppUpdateInfo() = 0;
  // Completes when the update request ends, with the service's error code.
  virtual Engine::Task<AppUpdateErrorCode> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) = 0;
  // Installs a downloaded update; the service then restarts the app.
  virtual Engine::Task<void> CompleteUpdate() = 0;
};

}  // namespace BrannicGames::AppUpdater
