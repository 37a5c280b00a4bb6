/*
 * Plays whole app runs of AppAnalytics against a temporary data folder, a manual device clock and
 * a settable network state, then reads a recording back-end. Each run reloads the preferences from
 * the file, which is how the tests see what lasts from one run to the next: the creation date and
 * the mark that the first run has happened. Further tests follow the load duration through its two
 * clocks and its rounding, and the focus changes behind a session start. The launch origin event
 * is built without any of this and is checked alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/Application.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/net/DeviceClock.hpp"
#include "platform/net/IDeviceReachability.hpp"
#include "platform/net/ManualDeviceClock.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "services/analytics/AppAnalytics.hpp"
#include "services/analytics/SharedAnalytics.hpp"
#include "tests/services/analytics/AnalyticsTestSupport.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/analytics/RecordingAnalyticsSystem.hpp"

namespace {

using BrannicGames::Analytics::AnalyticsEventData;
using BrannicGames::Analytics::AppAnalytics;
using BrannicGames::Analytics::SharedAnalytics;
using Engine::Preferences;
using Vantorel::Testing::RecordingAnalyticsSystem;

class FixedReachability : public Engine::IDeviceReachability {
 public:
  // Starts as a local network connection, which the events report as Online. A test changes it
  // before Init to get the other answer.
  Engine::NetworkReachability value = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  Engine::NetworkReachability internetReachability() const override { return value; }
};

// 2026-03-05 07:08:09 UTC; the device is one hour ahead.
constexpr int64_t kFirstRunUnixSeconds = 1772694489;

// One data folder that several app runs share: each run is a new AppAnalytics over preferences
// read again from the file, on the device clock and reachability the test sets.
class AppAnalyticsTest : public ::testing::Test, protected Vantorel::Testing::AnalyticsLogFixture {
 protected:
  AppAnalyticsTest() : scopedClock(deviceClock) {
    deviceClock.SetLocalOffset(std::chrono::hours(1));
    // The path comes before the reload, which would otherwise read the data folder of the test
    // that ran before.
    Engine::StoragePaths::SetPersistentDataPath(dataFolder.Path());
    Preferences::Reload();
  }

  // Starts a run: an app analytics with one recording back-end.
  std::unique_ptr<AppAnalytics> StartRun(const std::shared_ptr<RecordingAnalyticsSystem>& recorder) {
    // Discards what is held in memory, so a run sees only what the one before it really saved to
    // the file.
    Preferences::Reload();
    auto app = std::make_unique<AppAnalytics>(logger, reachability);
    app->AddAnalyticsSystem({recorder});
    return app;
  }

  Vantorel::Testing::TempFolder dataFolder;
  // Declared before the scoped clock, which is built from it: members are constructed in this
  // order and destroyed in reverse, so the installed clock never outlives its target.
  Engine::ManualDeviceClock deviceClock{kFirstRunUnixSeconds};
  Engine::ScopedDeviceClock scopedClock;
  FixedReachability reachability;
};

TEST_F(AppAnalyticsTest, TheInstallEventGoesOutOnceAcrossRunsAndTheFirstRunsCreationDateStays) {
  auto firstRecorder = std::make_shared<RecordingAnalyticsSystem>("first run");
  {
    // The block ends the first run by destroying its app before the second one starts, so the two
    // never listen or send side by side.
    auto app = StartRun(firstRecorder);
    app->Init();
  }
  // The user property goes out before the install event. The duration is 0 because the test's
  // clock does not move between making the app and Init.
  EXPECT_EQ(firstRecorder->Lines(),
            (std::vector<std::string>{"Initialize()", "SetUserProperty(creation_date, 20260305)",
                                      "SendEvent(qv_install, device_status=Online, load_duration_mili=0)"}));
  EXPECT_EQ(Preferences::GetString("qv_creation_date"), "20260305");
  EXPECT_EQ(Preferences::GetInt("QVFirebaseNotFirstSession"), 1);

  // Two days later, in a new process on the same data folder.
  deviceClock.AdvanceSeconds(2 * 86400);
  auto secondRecorder = std::make_shared<RecordingAnalyticsSystem>("second run");
  {
    auto app = StartRun(secondRecorder);
    app->Init();
  }
  // The local date is now 20260307, yet the property still carries 20260305: a stored date wins
  // over today's. There is no second install event either.
  EXPECT_EQ(secondRecorder->Lines(),
            (std::vector<std::string>{"Initialize()", "SetUserProperty(creation_date, 20260305)"}));
  EXPECT_EQ(Preferences::GetString("qv_creation_date"), "20260305");
}

TEST_F(AppAnalyticsTest, TheCreationDateIsTheDevicesLocalDate) {
  // 23:30 UTC on 4 March is already 5 March on a device one hour ahead.
  deviceClock.SetUnixSeconds(1772667000);
  auto recorder = std::make_shared<RecordingAnalyticsSystem>();
  // The app is a temporary and is gone after this statement; the recorder is shared and keeps its
  // calls for the check.
  StartRun(recorder)->Init();
  EXPECT_EQ(recorder->Calls("SetUserProperty").at(0).Describe(), "SetUserProperty(creation_date, 20260305)");
}

TEST_F(AppAnalyticsTest, ADeviceWithoutNetworkSendsOffline) {
  reachability.value = Engine::NetworkReachability::NotReachable;
  auto recorder = std::make_shared<RecordingAnalyticsSystem>();
  StartRun(recorder)->Init();
  // Argument 0 is the event name, so the parameters start at 1, in the order in which they were
  // sent.
  EXPECT_EQ(recorder->Calls("SendEvent").at(0).arguments.at(1), "device_status=Offline");
}

TEST_F(AppAnalyticsTest, AFailingAnalyticsStartReachesTheCallerBeforeTheFirstRunIsRecorded) {
  auto recorder = std::make_shared<RecordingAnalyticsSystem>();
  recorder->FailOn("Initialize");
  auto app = StartRun(recorder);
  // Init lets the exception through, unlike SendEvent, which logs it.
  EXPECT_THROW(app->Init(), std::runtime_error);
  // Neither key may be written before the back-ends have started; otherwise a failed first start
  // would leave a data folder that looks as if its first run were over.
  EXPECT_FALSE(Preferences::HasKey("qv_creation_date"));
  EXPECT_FALSE(Preferences::HasKey("QVFirebaseNotFirstSession"));
}

// The load duration counts from the process start: the engine's real time before the app
// analytics was made, plus the device time until the install event.
TEST_F(AppAnalyticsTest, TheLoadDurationCountsFromTheProcessStartAndRoundsHalvesToEven) {
  struct Case {
    // Time on the engine's clock that has passed before the app analytics exists; the next field
    // is time on the device clock after that point. The duration is their sum.
    double realSecondsBeforeConstruction;
    int64_t deviceMicrosecondsUntilInit;
    const char* expected;
  };
  // The first row is 750 + 484.5 = 1234.5 ms, a half that goes down to the even 1234; the second
  // is 1235.5 and goes up to 1236. The next two lie just beside the half and round to the nearest.
  // The last has engine time only.
  const Case cases[] = {{0.75, 484'500, "load_duration_mili=1234"},
                        {0.75, 485'500, "load_duration_mili=1236"},
                        {0.0, 1'234'499, "load_duration_mili=1234"},
                        {0.0, 1'234'501, "load_duration_mili=1235"},
                        {2.0, 0, "load_duration_mili=2000"}};
  for (const auto& duration : cases) {
    SCOPED_TRACE(duration.expected);
    // The install event goes out once per data folder, so with a shared one only the first row
    // would have an event to look at.
    Vantorel::Testing::TempFolder freshData;
    Engine::StoragePaths::SetPersistentDataPath(freshData.Path());
    Engine::ManualClock realClock;
    Engine::FrameLoop loop(realClock);
    realClock.Advance(duration.realSecondsBeforeConstruction);
    // The frame carries the advanced time into the engine. It has to run before StartRun, because
    // the part before construction is taken from there.
    loop.Step(duration.realSecondsBeforeConstruction);

    auto recorder = std::make_shared<RecordingAnalyticsSystem>();
    auto app = StartRun(recorder);
    // Only the device clock moves from here on, so the two parts of the sum stay separate.
    deviceClock.Advance(std::chrono::microseconds(duration.deviceMicrosecondsUntilInit));
    app->Init();

    EXPECT_EQ(recorder->Calls("SendEvent").at(0).arguments.at(2), duration.expected);
  }
}

TEST_F(AppAnalyticsTest, DurationsGoThroughSinglePrecisionBeforeRounding) {
  // A half goes to the even neighbour: 1234.5 down and 1235.5 up, and -2.5 below to -2.
  EXPECT_EQ(AppAnalytics::RoundDurationMilliseconds(1234.5), 1234);
  EXPECT_EQ(AppAnalytics::RoundDurationMilliseconds(1235.5), 1236);
  // 16777217 has no single-precision form; it becomes 16777216 before rounding.
  EXPECT_EQ(AppAnalytics::RoundDurationMilliseconds(16777217.0), 16777216);
  EXPECT_EQ(AppAnalytics::RoundDurationMilliseconds(-2.5), -2);
  // Out of range for 32 bits, so the result stops at the limit instead of wrapping round.
  EXPECT_EQ(AppAnalytics::RoundDurationMilliseconds(1e12), INT32_MAX);
  EXPECT_EQ(AppAnalytics::RoundDurationMilliseconds(-1e12), INT32_MIN);
}

TEST_F(AppAnalyticsTest, ASessionStartCountsFromTheLastFocusGainWhenResumedAndFromTheStartOtherwise) {
  auto recorder = std::make_shared<RecordingAnalyticsSystem>();
  auto app = StartRun(recorder);
  app->Init();
  // Removes the calls made by Init, so the lines compared below are the two session starts alone.
  recorder->Clear();

  // The focus comes back at 10 s, then 1.5 s and 0.5 s pass. The resumed start counts 2000 ms from
  // that gain, the other one 12000 ms from the beginning.
  deviceClock.AdvanceSeconds(10);
  Engine::Application::NotifyFocusChanged(true);
  deviceClock.Advance(std::chrono::milliseconds(1500));
  // Losing the focus changes nothing.
  Engine::Application::NotifyFocusChanged(false);
  deviceClock.Advance(std::chrono::milliseconds(500));
  app->LogSessionStart(true);
  app->LogSessionStart(false);

  EXPECT_EQ(recorder->Lines(),
            (std::vector<std::string>{
                "SendEvent(qv_session_start, device_status=Online, resumed_app=1, load_duration_mili=2000)",
                "SendEvent(qv_session_start, device_status=Online, resumed_app=0, load_duration_mili=12000)"}));
}

TEST_F(AppAnalyticsTest, AnAppAnalyticsThatIsGoneNoLongerListensForTheFocus) {
  // The event is shared by the process and may have other listeners, so the test compares with the
  // count before instead of with zero.
  const size_t before = Engine::Application::focusChanged().Count();
  {
    auto app = StartRun(std::make_shared<RecordingAnalyticsSystem>());
    // The subscription is made on construction, without Init, so focus changes are noticed from
    // then on.
    EXPECT_EQ(Engine::Application::focusChanged().Count(), before + 1);
  }
  EXPECT_EQ(Engine::Application::focusChanged().Count(), before);
  // A handler left behind would now run on a destroyed object.
  EXPECT_NO_THROW(Engine::Application::NotifyFocusChanged(true));
}

TEST(SharedAnalyticsTest, TheLaunchOriginEventCarriesTheIdThenTheOriginsName) {
  struct Case {
    SharedAnalytics::LaunchOrigin origin;
    // An empty id is still sent, as id=null, so the event has the same two parameters for every
    // origin.
    std::optional<std::string> id;
    std::vector<std::string> parameters;
  };
  const Case cases[] = {
      {SharedAnalytics::LaunchOrigin::LocalNotification, "1001", {"id=1001", "origin=LocalNotification"}},
      {SharedAnalytics::LaunchOrigin::PushNotification, std::nullopt, {"id=null", "origin=PushNotification"}},
      {SharedAnalytics::LaunchOrigin::FirebaseMessagingDebug, "m-7", {"id=m-7", "origin=FirebaseMessagingDebug"}}};
  for (const auto& launch : cases) {
    const AnalyticsEventData event = SharedAnalytics::LaunchOriginEventData(launch.origin, launch.id);
    EXPECT_EQ(event.Name, "qv_launch_origin");
    std::vector<std::string> parameters;
    // Turned into name=value text in list order, so the comparison covers the order as well as the
    // values.
    for (const auto& parameter : *event.Parameters) parameters.push_back(parameter.ToString());
    EXPECT_EQ(parameters, launch.parameters);
  }
}

}  // namespace
