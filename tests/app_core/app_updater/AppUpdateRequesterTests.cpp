/*
 * Tests how the update requester reacts to scripted answers of the store's update service: what it
 * logs, whether it starts a download and whether it completes an install. A test sets the fake
 * manager's fields, runs Check, then compares the captured log entries and the call counts. The
 * fake answers at once except for the download, which stays pending until the test settles it, so
 * a test can look at the state between the end of the check and the end of the download.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_core/app_updater/AndroidUpdateRequester.hpp"
#include "app_core/app_updater/AppUpdateRequester.hpp"
#include "app_core/logger/Logger.hpp"
#include "platform/async/TaskCompletionSource.hpp"
#include "platform/log/Log.hpp"

using namespace BrannicGames::AppUpdater;
using Engine::LogType;

namespace {

// The store's update service, answering as the test scripts it.
class ScriptedUpdateManager : public IAppUpdateManager {
 public:
  AppUpdateInfoResult info;
  bool throwOnInfo = false;
  bool throwOnComplete = false;
  int startCalls = 0;
  int completeCalls = 0;
  AppUpdateOptions lastOptions;
  Engine::TaskCompletionSource<AppUpdateErrorCode> download;

  Engine::Task<AppUpdateInfoResult> GetAppUpdateInfo() override {
    // Thrown from the call itself, since this method is not a coroutine; CompleteUpdate instead
    // fails through the task it returns. The two flags thus cover both ways a service call can
    // fail.
    if (throwOnInfo) throw std::runtime_error("update service unreachable");
    return Engine::Tasks::FromResult(info);
  }
  Engine::Task<AppUpdateErrorCode> StartUpdate(const AppUpdateInfo&, const AppUpdateOptions& options) override {
    ++startCalls;
    lastOptions = options;
    return download.GetTask();
  }
  Engine::Task<void> CompleteUpdate() override {
    ++completeCalls;
    if (throwOnComplete) {
      return Engine::Tasks::FromException(std::make_exception_ptr(std::runtime_error("install refused")));
    }
    return Engine::Tasks::CompletedTask();
  }
};

AppUpdateInfoResult Answer(UpdateAvailability availability, AppUpdateStatus status = AppUpdateStatus::Unknown) {
  AppUpdateInfoResult result;
  result.IsSuccessful = true;
  result.Result.Availability = availability;
  result.Result.InstallStatus = status;
  return result;
}

class AppUpdateRequesterTest : public ::testing::Test {
 protected:
  AppUpdateRequesterTest() {
    BrannicGames::LoggerConfig config;
    config.PackagesActiveTags.clear();
    logger = std::make_shared<BrannicGames::Logger>(config);
  }

  // The requester is a local, destroyed when this returns, while the download may still be
  // pending. The download tests therefore also cover a result that arrives after the requester is
  // gone.
  Engine::Task<void> Check() {
    AndroidUpdateRequester requester(logger, manager);
    return requester.CheckForAppUpdateAndUpdateIfCould();
  }

  // Reduces the entries to type and text, so that one comparison checks content, order and number
  // of lines together.
  std::vector<std::pair<LogType, std::string>> Lines() {
    std::vector<std::pair<LogType, std::string>> lines;
    for (const auto& entry : capture->Entries()) lines.emplace_back(entry.type, entry.message);
    return lines;
  }

  // Declared before the logger, so capturing begins before the logger is made.
  Engine::ScopedLogCapture capture;
  std::shared_ptr<BrannicGames::Logger> logger;
  std::shared_ptr<ScriptedUpdateManager> manager = std::make_shared<ScriptedUpdateManager>();
};

}  // namespace

TEST_F(AppUpdateRequesterTest, AnswersWithoutAnUpdateAreLoggedByName) {
  struct Case {
    AppUpdateInfoResult answer;
    LogType type;
    std::string line;
  };
  AppUpdateInfoResult failed;
  failed.IsSuccessful = false;
  failed.Error = AppUpdateErrorCode::ErrorApiNotAvailable;
  const std::vector<Case> cases = {
      {Answer(UpdateAvailability::UpdateNotAvailable), LogType::Log, "[AppUpdater]No update available. UpdateNotAvailable"},
      {Answer(UpdateAvailability::Unknown), LogType::Log, "[AppUpdater]No update available. Unknown"},
      {failed, LogType::Error, "[AppUpdater]Fail to get app update info. \nErrorApiNotAvailable"},
      {Answer(UpdateAvailability::DeveloperTriggeredUpdateInProgress, AppUpdateStatus::Downloading), LogType::Warning,
       "[AppUpdater]Update was triggered before but not finished yet. Downloading"},
  };
  for (const auto& c : cases) {
    // The capture is shared by the cases, so lines of the previous one must go before the exact
    // comparison below.
    capture->Clear();
    manager->info = c.answer;
    EXPECT_TRUE(Check().IsCompletedSuccessfully());
    EXPECT_EQ(Lines(), (std::vector<std::pair<LogType, std::string>>{{c.type, c.line}}));
  }
  // Totals over all four cases: even the update still downloading neither starts a second download
  // nor completes an install.
  EXPECT_EQ(manager->startCalls, 0);
  EXPECT_EQ(manager->completeCalls, 0);
}

TEST_F(AppUpdateRequesterTest, AnAvailableUpdateStartsAFlexibleDownloadWithoutWaitingForIt) {
  manager->info = Answer(UpdateAvailability::UpdateAvailable);
  // The check completes although the download task is still pending.
  EXPECT_TRUE(Check().IsCompletedSuccessfully());
  EXPECT_EQ(manager->startCalls, 1);
  EXPECT_EQ(manager->lastOptions.Type, AppUpdateType::Flexible);
  EXPECT_TRUE(capture->Entries().empty());

  // The error line is expected right after this call, so the download's outcome must be handled
  // inside SetResult, with the check long finished.
  manager->download.SetResult(AppUpdateErrorCode::ErrorUpdateFailed);
  EXPECT_EQ(Lines(), (std::vector<std::pair<LogType, std::string>>{
                         {LogType::Error, "[AppUpdater]App update download failed. \nErrorUpdateFailed"}}));

  // A download that succeeds is not logged.
  capture->Clear();
  // The first source already holds its result, so the second download needs a fresh one, put in
  // place before Check asks for it.
  manager->download = Engine::TaskCompletionSource<AppUpdateErrorCode>();
  Check();
  manager->download.SetResult(AppUpdateErrorCode::NoError);
  EXPECT_TRUE(capture->Entries().empty());
}

TEST_F(AppUpdateRequesterTest, ADownloadedUpdateIsInstalledWithoutANewDownload) {
  // The install status decides here: with the same availability, Downloading only logs a warning,
  // while Downloaded leads to CompleteUpdate.
  manager->info = Answer(UpdateAvailability::DeveloperTriggeredUpdateInProgress, AppUpdateStatus::Downloaded);
  EXPECT_TRUE(Check().IsCompletedSuccessfully());
  EXPECT_EQ(manager->completeCalls, 1);
  EXPECT_EQ(manager->startCalls, 0);
  EXPECT_TRUE(capture->Entries().empty());
}

TEST_F(AppUpdateRequesterTest, AnExceptionOfTheServiceIsLoggedAndTheCheckCompletes) {
  manager->throwOnInfo = true;
  Engine::Task<void> check = Check();
  EXPECT_TRUE(check.IsCompletedSuccessfully());  // start-up goes on
  ASSERT_EQ(capture->Entries().size(), 1u);
  EXPECT_EQ(capture->Entries()[0].type, LogType::Exception);
  // Searching backwards from position 0 can match only at the start, so this pins the prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(capture->Entries()[0].message.rfind("[AppUpdater]--- !! Start of Exception Stack !! ---\n\nupdate service unreachable\n", 0), 0u);

  capture->Clear();
  manager->throwOnInfo = false;
  // The second failure point: the info call now succeeds and the install fails through its task.
  manager->throwOnComplete = true;
  manager->info = Answer(UpdateAvailability::DeveloperTriggeredUpdateInProgress, AppUpdateStatus::Downloaded);
  EXPECT_TRUE(Check().IsCompletedSuccessfully());
  EXPECT_EQ(capture->Count(LogType::Exception), 1u);
  EXPECT_TRUE(capture->Entries()[0].message.find("install refused") != std::string::npos);

  capture->Clear();
  manager->throwOnComplete = false;
  manager->info = Answer(UpdateAvailability::UpdateAvailable);
  Check();
  // The check has returned by now, so the failure can reach the log only through whatever still
  // follows the download task.
  manager->download.SetException(std::make_exception_ptr(std::runtime_error("download crashed")));
  ASSERT_EQ(capture->Count(LogType::Exception), 1u);
  EXPECT_TRUE(capture->Entries()[0].message.find("download crashed") != std::string::npos);
}

// The scripted manager plays no part here; the factory chooses the requester, and the expected
// line holds only where the tests run on a platform without update support.
TEST_F(AppUpdateRequesterTest, ThisPlatformGetsTheRequesterForUnsupportedPlatforms) {
  auto requester = AppUpdateRequester::GetForCurrentPlatform(logger);
  EXPECT_TRUE(requester->CheckForAppUpdateAndUpdateIfCould().IsCompletedSuccessfully());
  EXPECT_EQ(Lines(), (std::vector<std::pair<LogType, std::string>>{
                         {LogType::Log, "[AppUpdater]Current platform does not support app update request."}}));
}
