#pragma once

#include <exception>

#include "platform/async/Task.hpp"
#include "platform/text/EnumNames.hpp"

namespace Engine::Sdk {

// How much the analytics platform SDK writes about itself, most verbose first.
enum class FirebaseLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

ENGINE_ENUM_NAMES(FirebaseLogLevel, {FirebaseLogLevel::Verbose, "Verbose"}, {FirebaseLogLevel::Debug, "Debug"},
                  {FirebaseLogLevel::Info, "Info"}, {FirebaseLogLevel::Warning, "Warning"},
                  {FirebaseLogLevel::Error, "Error"}, {FirebaseLogLevel::Assert, "Assert"});

// What the SDK's check of its dependencies found on the device.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};

ENGINE_ENUM_NAMES(DependencyStatus, {DependencyStatus::Available, "Available"},
                  {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
                  {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
                  {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
                  {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
                  {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
                  {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
                  {DependencyStatus::UnavailableOther, "UnavailableOther"});

// Stand-in for the analytics platform SDK's application object: its log level and the
// check-and-fix of its dependencies. It opens no connection and writes one engine log line per
// call. Main thread only (the check answers through a task).
class FirebaseAppSdk {
 public:
  FirebaseAppSdk() = delete;

  static void SetLogLevel(FirebaseLogLevel level);
  static FirebaseLogLevel LogLevel();

  // Checks the dependencies. By default it answers Available at once; the knobs below change
  // the answer, make it fail, or hold it until CompleteDependencyChecks.
  static Task<DependencyStatus> CheckAndFixDependenciesAsync();

  // Test knobs.
  static void SetDependencyStatus(DependencyStatus status);
  // The check fails with this error instead of answering (null: it answers again).
  static void SetDependencyCheckFailure(std::exception_ptr failure);
  static void SetHoldDependencyCheck(bool hold);
  // Answers the held checks with the current knobs; answers how many.
  static int CompleteDependencyChecks();
  static int DependencyCheckCalls();

  // Default knobs, no calls; held checks are dropped without an answer.
  static void Reset();
};

}  // namespace Engine::Sdk
