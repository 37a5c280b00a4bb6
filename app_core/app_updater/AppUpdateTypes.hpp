/*
 * The vocabulary shared by the update service interface and the requesters: what is available, how
 * far an update has got, how it is to run and what went wrong. A query returns
 * AppUpdateInfoResult; on success its AppUpdateInfo decides the next step and is passed back when
 * an update is started. The name tables turn the enum values into text for log messages.
 */
#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace BrannicGames::AppUpdater {

// What the store's in-app update service says about a newer version.
enum class UpdateAvailability : int32_t {
  Unknown = 0,
  UpdateNotAvailable = 1,
  UpdateAvailable = 2,
  // An update started earlier is still open. AndroidUpdateRequester then looks at the install
  // status: with Downloaded it completes the update, with Downloading it logs a warning that ends
  // in "Downloading".
  DeveloperTriggeredUpdateInProgress = 3,
};
// A value added to the enum needs its own entry here as well, since the table is written by hand.
ENGINE_ENUM_NAMES(UpdateAvailability, {UpdateAvailability::Unknown, "Unknown"},
                  {UpdateAvailability::UpdateNotAvailable, "UpdateNotAvailable"},
                  {UpdateAvailability::UpdateAvailable, "UpdateAvailable"},
                  {UpdateAvailability::DeveloperTriggeredUpdateInProgress, "DeveloperTriggeredUpdateInProgress"});

// How far an update that was started has got.
enum class AppUpdateStatus : int32_t {
  Unknown = 0,
  Pending = 1,
  Downloading = 2,
  // The one status for which AndroidUpdateRequester calls CompleteUpdate.
  Downloaded = 3,
  Installing = 4,
  Installed = 5,
  Failed = 6,
  Canceled = 7,
};
ENGINE_ENUM_NAMES(AppUpdateStatus, {AppUpdateStatus::Unknown, "Unknown"}, {AppUpdateStatus::Pending, "Pending"},
                  {AppUpdateStatus::Downloading, "Downloading"}, {AppUpdateStatus::Downloaded, "Downloaded"},
                  {AppUpdateStatus::Installing, "Installing"}, {AppUpdateStatus::Installed, "Installed"},
                  {AppUpdateStatus::Failed, "Failed"}, {AppUpdateStatus::Canceled, "Canceled"});

// The service's error codes; NoError means success.
enum class AppUpdateErrorCode : int32_t {
  // StartUpdate reports its outcome as a bare code, so a flexible update counts as failed when the
  // code differs from this one.
  NoError = 0,
  ErrorUnknown = 1,
  ErrorApiNotAvailable = 2,
  ErrorInvalidRequest = 3,
  ErrorUpdateUnavailable = 4,
  ErrorUpdateNotAllowed = 5,
  ErrorDownloadNotPresent = 6,
  ErrorUpdateInProgress = 7,
  ErrorInternalError = 8,
  ErrorUserCanceled = 9,
  ErrorUpdateFailed = 10,
};
ENGINE_ENUM_NAMES(AppUpdateErrorCode, {AppUpdateErrorCode::NoError, "NoError"},
                  {AppUpdateErrorCode::ErrorUnknown, "ErrorUnknown"},
                  {AppUpdateErrorCode::ErrorApiNotAvailable, "ErrorApiNotAvailable"},
                  {AppUpdateErrorCode::ErrorInvalidRequest, "ErrorInvalidRequest"},
                  {AppUpdateErrorCode::ErrorUpdateUnavailable, "ErrorUpdateUnavailable"},
                  {AppUpdateErrorCode::ErrorUpdateNotAllowed, "ErrorUpdateNotAllowed"},
                  {AppUpdateErrorCode::ErrorDownloadNotPresent, "ErrorDownloadNotPresent"},
                  {AppUpdateErrorCode::ErrorUpdateInProgress, "ErrorUpdateInProgress"},
                  {AppUpdateErrorCode::ErrorInternalError, "ErrorInternalError"},
                  {AppUpdateErrorCode::ErrorUserCanceled, "ErrorUserCanceled"},
                  {AppUpdateErrorCode::ErrorUpdateFailed, "ErrorUpdateFailed"});

enum class AppUpdateType : int32_t { Flexible = 0, Immediate = 1 };

// The app update info the service answers with.
struct AppUpdateInfo {
  // Both fields start as Unknown, so a default-made info leads neither to starting nor to
  // completing an update.
  UpdateAvailability Availability = UpdateAvailability::Unknown;
  AppUpdateStatus InstallStatus = AppUpdateStatus::Unknown;
};

// The outcome of asking for the app update info.
struct AppUpdateInfoResult {
  // Test this flag, not Error: a default-made result is a failure although its Error is NoError.
  bool IsSuccessful = false;
  AppUpdateInfo Result;
  // AndroidUpdateRequester reads it only when IsSuccessful is false, for the log message.
  AppUpdateErrorCode Error = AppUpdateErrorCode::NoError;
};

struct AppUpdateOptions {
  AppUpdateType Type = AppUpdateType::Flexible;
  // Downloaded in the background while the player keeps playing.
  static AppUpdateOptions FlexibleAppUpdateOptions() { return AppUpdateOptions{AppUpdateType::Flexible}; }
};

}  // namespace BrannicGames::AppUpdater
