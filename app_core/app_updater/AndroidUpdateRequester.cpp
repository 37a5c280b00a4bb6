#include "app_core/app_updater/AndroidUpdateRequester.hpp"

#include "platform/text/EnumNames.hpp"

namespace BrannicGames::AppUpdater {

AndroidUpdateRequester::AndroidUpdateRequester(std::shared_ptr<ILogger> logger,
                                               std::shared_ptr<IAppUpdateManager> appUpdateManager)
    : BaseUpdateRequester(std::move(logger)), appUpdateManager(std::move(appUpdateManager)) {}

Engine::Task<void> AndroidUpdateRequester::CheckForAppUpdateAndUpdateIfCould() {
  // The check runs before the general services at start-up. An exception from the update
  // service must not end start-up (the game would hang on its loading screen), so it is
  // logged here and the check completes.
  try {
    co_await Check();
  } catch (...) {
    Log(std::current_exception());
  }
}

Engine::Task<void> AndroidUpdateRequester::Check() {
  AppUpdateInfoResult info = co_await appUpdateManager->GetAppUpdateInfo();
  if (!info.IsSuccessful) {
    Log(Engine::LogType::Error, "Fail to get app update info. \n" + Engine::EnumToString(info.Error));
    co_return;
  }
  const AppUpdateInfo& result = info.Result;
  switch (result.Availability) {
    case UpdateAvailability::UpdateAvailable:
      // Flexible: downloaded in the background; the check does not wait for it.
      WatchFlexibleUpdate(appUpdateManager->StartUpdate(result, AppUpdateOptions::FlexibleAppUpdateOptions()));
      co_return;
    case UpdateAvailability::DeveloperTriggeredUpdateInProgress:
      if (result.InstallStatus == AppUpdateStatus::Downloaded) {
        co_await appUpdateManager->CompleteUpdate();
      } else {
        Log(Engine::LogType::Warning,
            "Update was triggered before but not finished yet. " + Engine::EnumToString(result.InstallStatus));
      }
      co_return;
    default:
      Log(Engine::LogType::Log, "No update available. " + Engine::EnumToString(result.Availability));
      co_return;
  }
}

void AndroidUpdateRequester::WatchFlexibleUpdate(const Engine::Task<AppUpdateErrorCode>& request) {
  std::shared_ptr<ILogger> log = logger;
  request.ContinueWith([request, log] {
    if (auto error = request.Exception()) {
      log->LogException(LoggerTag, error);
      return;
    }
    const AppUpdateErrorCode code = request.GetResult();
    if (code != AppUpdateErrorCode::NoError) {
      log->LogError(LoggerTag, "App update download failed. \n" + Engine::EnumToString(code));
    }
  });
}

}  // namespace BrannicGames::AppUpdater
