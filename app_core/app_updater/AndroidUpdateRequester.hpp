#pragma once

#include <memory>

#include "app_core/app_updater/BaseUpdateRequester.hpp"
#include "app_core/app_updater/IAppUpdateManager.hpp"
#include "app_core/app_updater/IAppUpdateRequester.hpp"

namespace BrannicGames::AppUpdater {

// Asks the store's update service for a newer version: starts a flexible update when one is
// available, installs one already downloaded, and logs everything else. No failure of the
// service stops start-up: failures, exceptions included, are logged and the check completes.
class AndroidUpdateRequester : public BaseUpdateRequester, public IAppUpdateRequester {
 public:
  AndroidUpdateRequester(std::shared_ptr<ILogger> logger, std::shared_ptr<IAppUpdateManager> appUpdateManager);

  Engine::Task<void> CheckForAppUpdateAndUpdateIfCould() override;

 private:
  Engine::Task<void> Check();
  void WatchFlexibleUpdate(const Engine::Task<AppUpdateErrorCode>& request);

  std::shared_ptr<IAppUpdateManager> appUpdateManager;
};

}  // namespace BrannicGames::AppUpdater
