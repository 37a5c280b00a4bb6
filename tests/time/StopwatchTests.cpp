/*
 * Takes offline and online stopwatches through start, pause, resume, end and reset, and checks
 * both the seconds they report and the integers they leave in the save data. The offline tests set
 * the device clock by hand, so an expected value is a difference of clock readings less the
 * pauses. A bed.Restart() followed by a new stopwatch with the same id plays a new app session, in
 * which the old count can come only from the stored keys. The online test reads its time from a
 * loopback server's response header instead.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/time/counters/OfflineStopwatch.hpp"
#include "persistence/time/counters/OnlineStopwatch.hpp"
#include "platform/log/Log.hpp"
#include "tests/platform/net/support/LoopbackHttpServer.hpp"
#include "tests/time/support/ScopedHosts.hpp"
#include "tests/time/support/ScriptedInternetConnection.hpp"
#include "tests/time/support/TimeTestBed.hpp"

using BrannicGames::EpochTime::TimeCounter::OfflineStopwatch;
using BrannicGames::EpochTime::TimeCounter::OnlineStopwatch;
using Engine::LogType;
using Vantorel::Testing::TimeTestBed;
using namespace std::chrono_literals;

namespace {

struct StopwatchTest : ::testing::Test {
  // The device clock begins at Unix second 1000, which is the start time in the sums below.
  TimeTestBed bed{1000};
  Engine::ScopedLogCapture capture;

  std::shared_ptr<OfflineStopwatch> Make(const std::string& id = "daily") {
    return std::make_shared<OfflineStopwatch>(id, bed.Data(), bed.Logger());
  }
  std::optional<int64_t> Elapsed(const std::shared_ptr<OfflineStopwatch>& stopwatch) {
    return bed.Await(stopwatch->GetElapsedSeconds());
  }
  void At(int64_t unixSeconds) { bed.DeviceClock().SetUnixSeconds(unixSeconds); }
  // The fallback -99 means the key is absent. It has to differ from -1, which the stopwatch itself
  // stores when no pause is open.
  int64_t Stored(const std::string& key) { return bed.Data()->GetValue<int64_t>(key, -99); }
};

}  // namespace

TEST_F(StopwatchTest, CountsRunningTimeLessPausesAcrossSessions) {
  auto stopwatch = Make();
  EXPECT_EQ(bed.Await(stopwatch->TryStart()), 0);
  EXPECT_EQ(Stored("OFFLINE_STOPWATCH_START_daily"), 1000);
  // A start writes its own key alone. The other three keys appear later, so their absence must
  // read as "not ended, not paused".
  for (const char* key : {"OFFLINE_STOPWATCH_STOP_daily", "OFFLINE_STOPWATCH_PAUSE_START_daily",
                          "OFFLINE_STOPWATCH_PAUSE_TOTAL_daily"})
    EXPECT_FALSE(bed.Data()->HasValue(key)) << key;

  At(1100);
  EXPECT_TRUE(bed.Await(stopwatch->TryPause()));
  EXPECT_FALSE(bed.Await(stopwatch->TryPause())) << "already paused";
  // While paused the count stands still: at 1200 it is still 1100 - 1000 = 100.
  At(1200);
  EXPECT_EQ(Elapsed(stopwatch), 100);
  At(1400);
  EXPECT_TRUE(bed.Await(stopwatch->TryResume()));
  // Resuming closes the pause: its start goes back to -1 and its length, 1400 - 1100 = 300, moves
  // into the total.
  EXPECT_EQ(Stored("OFFLINE_STOPWATCH_PAUSE_START_daily"), -1);
  EXPECT_EQ(Stored("OFFLINE_STOPWATCH_PAUSE_TOTAL_daily"), 300);
  At(1500);
  // 1500 - 1000 = 500 seconds since the start, less the 300 paused.
  EXPECT_EQ(Elapsed(stopwatch), 200);

  // The next session goes on as if the app had kept running.
  bed.Restart();
  At(1600);
  auto next = Make();
  // With a start already stored, TryStart picks up the old run instead of beginning at 0: 1600 -
  // 1000 - 300 = 300.
  EXPECT_EQ(bed.Await(next->TryStart()), 300);
  EXPECT_TRUE(next->IsRunning());
  EXPECT_TRUE(next->IsRunFromLastSession());
  EXPECT_EQ(bed.Await(next->TryEnd()), 300);
  EXPECT_TRUE(next->IsCompleted());
  // The stored stop time fixes the result, so moving the clock on to 5000 changes nothing.
  At(5000);
  EXPECT_EQ(Elapsed(next), 300);

  // In the third session the stop time is stored too. TryStart then reports the final 300 and
  // leaves the stopwatch ended, though it still counts as run from the last session.
  bed.Restart();
  auto ended = Make();
  EXPECT_EQ(bed.Await(ended->TryStart()), 300);
  EXPECT_FALSE(ended->IsRunning());
  EXPECT_TRUE(ended->IsRunFromLastSession());
  EXPECT_EQ(ended->GetUnsafeElapsedTimeSpan(), 300s);
  bed.Host().StepFrames(120);
  EXPECT_EQ(ended->GetUnsafeElapsedTimeSpan(), 300s) << "an ended stopwatch's display stays still";
}

TEST_F(StopwatchTest, StartingTwiceOrEndingTwiceLogsAndGivesTheElapsedSeconds) {
  auto stopwatch = Make();
  bed.Await(stopwatch->TryStart());
  At(1042);
  // The second start keeps the stored 1000, so the answer is 1042 - 1000 = 42 and not 0.
  EXPECT_EQ(bed.Await(stopwatch->TryStart()), 42);
  EXPECT_EQ(bed.Await(stopwatch->TryEnd()), 42);
  At(1100);
  // The first end counts: 58 more seconds on the clock do not lengthen the result.
  EXPECT_EQ(bed.Await(stopwatch->TryEnd()), 42);
  EXPECT_EQ(capture->Messages(LogType::Log),
            (std::vector<std::string>{"[UnixTimestamp]Stopwatch is already running. Returning the elapsed timestamp.",
                                      "[UnixTimestamp]Stopwatch is already stopped. Returning elapsed."}));
}

TEST_F(StopwatchTest, AStopwatchPausedInAnEarlierSessionStaysPausedAndCountsThePauseSoFar) {
  auto stopwatch = Make();
  bed.Await(stopwatch->TryStart());
  At(1100);
  bed.Await(stopwatch->TryPause());
  bed.Restart();

  // The pause opened at 1100 goes on while the app is closed, so at 1300 it is 200 seconds long
  // and the elapsed time is still 100.
  At(1300);
  auto next = Make();
  EXPECT_EQ(bed.Await(next->TryStart()), 100);
  EXPECT_TRUE(next->IsPaused());
  EXPECT_TRUE(next->IsRunning());
  EXPECT_EQ(next->GetUnsafeElapsedTimeSpan(), 100s);
  EXPECT_EQ(next->GetUnsafePausedTimeSpan(), 200s);
  // The displayed spans advance with the frames, 60 to the second. Here the paused span grows and
  // the elapsed span must not.
  bed.Host().StepFrames(60);
  EXPECT_EQ(next->GetUnsafePausedTimeSpan(), 201s);
  EXPECT_EQ(next->GetUnsafeElapsedTimeSpan(), 100s);

  // Ending a paused stopwatch resumes it first.
  At(1350);
  EXPECT_EQ(bed.Await(next->TryEnd()), 100);
  // The resume inside TryEnd closes the pause at 1350, so the total is 1350 - 1100 = 250 and the
  // elapsed time is 350 - 250 = 100.
  EXPECT_EQ(next->GetPausedTotalSeconds(0), 250);
}

TEST_F(StopwatchTest, ADeviceClockSetBeforeTheStartNeverGivesNegativeElapsedWhileRunning) {
  auto stopwatch = Make();
  bed.Await(stopwatch->TryStart());
  At(900);
  EXPECT_EQ(Elapsed(stopwatch), 0);
  // A time handed in by the caller is held at zero like the clock's own: 950 - 1000 would be -50.
  EXPECT_EQ(bed.Await(stopwatch->GetElapsedSeconds(int64_t{950})), 0);
  // An ended stopwatch reports what its stored times say.
  EXPECT_EQ(bed.Await(stopwatch->TryEnd()), -100);
}

TEST_F(StopwatchTest, ResetForgetsTheStoredValues) {
  auto stopwatch = Make();
  bed.Await(stopwatch->TryStart());
  // A pause, a resume and an end come first, so that Reset has more than the start key to remove.
  At(1100);
  bed.Await(stopwatch->TryPause());
  At(1200);
  bed.Await(stopwatch->TryResume());
  bed.Await(stopwatch->TryEnd());
  stopwatch->Reset();
  for (const char* key : {"OFFLINE_STOPWATCH_START_daily", "OFFLINE_STOPWATCH_STOP_daily",
                          "OFFLINE_STOPWATCH_PAUSE_START_daily", "OFFLINE_STOPWATCH_PAUSE_TOTAL_daily"})
    EXPECT_FALSE(bed.Data()->HasValue(key)) << key;
  EXPECT_FALSE(stopwatch->IsRunning() || stopwatch->IsPaused() || stopwatch->IsCompleted());
  EXPECT_EQ(Elapsed(stopwatch), 0);
  // The same object can run again after a reset, with a new start time and no trace of the old
  // pause.
  At(2000);
  EXPECT_EQ(bed.Await(stopwatch->TryStart()), 0);
  EXPECT_EQ(Stored("OFFLINE_STOPWATCH_START_daily"), 2000);
}

TEST_F(StopwatchTest, AnOnlineStopwatchNeedsTheConnectionAndRunsOnTheServersTime) {
  Vantorel::Testing::LoopbackHttpServer server;
  // The server's date is fixed, so its clock stands still: 13:45:00 on that day is Unix second
  // 1714571100, and the elapsed time of a running stopwatch stays 0.
  server.Server().Get("/resource-status", [](const httplib::Request&, httplib::Response& response) {
    response.set_header("X-Brannic-ISO-Date", "2024-05-01T13:45:00Z");
  });
  server.Start();
  Vantorel::Testing::ScopedBackendHost backend(server.Url());
  auto connection = std::make_shared<Vantorel::Testing::ScriptedInternetConnection>(false);
  auto stopwatch = std::make_shared<OnlineStopwatch>("daily", bed.Data(), bed.Logger(), connection);

  EXPECT_EQ(bed.Await(stopwatch->TryStart()), std::nullopt);
  EXPECT_FALSE(bed.Await(stopwatch->TryPause()));
  EXPECT_EQ(bed.Await(stopwatch->GetElapsedSeconds()), 0) << "never started";
  // Three calls were made offline but one error is expected: the refused pause and the question to
  // an unstarted stopwatch log none.
  EXPECT_EQ(capture->Messages(LogType::Error),
            (std::vector<std::string>{"[UnixTimestamp]Requires internet connectivity."}));
  EXPECT_FALSE(bed.Data()->HasValue("ONLINE_STOPWATCH_START_daily"));

  connection->SetAvailable(true);
  EXPECT_EQ(bed.Await(stopwatch->TryStart()), 0);
  EXPECT_EQ(Stored("ONLINE_STOPWATCH_START_daily"), 1714571100);
  EXPECT_EQ(bed.Await(stopwatch->GetElapsedSeconds()), 0);

  // Once started, measuring and ending both need the server's time. Offline they give nullopt,
  // which callers must tell apart from 0 seconds, and no stop time is written.
  connection->SetAvailable(false);
  EXPECT_EQ(bed.Await(stopwatch->GetElapsedSeconds()), std::nullopt);
  EXPECT_EQ(bed.Await(stopwatch->TryEnd()), std::nullopt);
  EXPECT_FALSE(bed.Data()->HasValue("ONLINE_STOPWATCH_STOP_daily"));
}

// A saved time far outside the calendar (a damaged or hand-edited save) is logged and read as
// never set, as an absent one would be, rather than overflowing the elapsed-time arithmetic.
TEST_F(StopwatchTest, AStoredTimeOutsideTheCalendarIsIgnored) {
  const std::string keys[] = {"OFFLINE_STOPWATCH_START_daily", "OFFLINE_STOPWATCH_STOP_daily",
                              "OFFLINE_STOPWATCH_PAUSE_START_daily", "OFFLINE_STOPWATCH_PAUSE_TOTAL_daily"};
  // The third value is well within int64 and is still refused, so the check is on the calendar's
  // range and not just on the limits of the integer type.
  const int64_t values[] = {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                            253402300800};
  for (const std::string& key : keys) {
    for (const int64_t value : values) {
      const std::string name = key + " = " + std::to_string(value);
      // Starts each round with an empty store, so that one bad value at a time is under test.
      bed.Data()->Clear();
      // For the other three keys a good start of 900 is stored as well. The result must then be
      // 1000 - 900 = 100, as if the bad key were absent.
      if (key != keys[0]) bed.Data()->SetValue(keys[0], int64_t{900});
      bed.Data()->SetValue(key, value);
      capture->Clear();
      auto stopwatch = Make();
      EXPECT_EQ(bed.Await(stopwatch->TryStart()), key == keys[0] ? 0 : 100) << name;
      EXPECT_TRUE(stopwatch->IsRunning()) << name;
      EXPECT_FALSE(stopwatch->IsPaused()) << name;
      // The display runs on with the frames, so it may be up to a second ahead of the whole
      // seconds.
      const auto shown = std::chrono::seconds(key == keys[0] ? 0 : 100);
      EXPECT_GE(stopwatch->GetUnsafeElapsedTimeSpan(), shown) << name;
      EXPECT_LT(stopwatch->GetUnsafeElapsedTimeSpan(), shown + 1s) << name;
      // A bad start time is replaced by the current 1000, while the good 900 is left as it was.
      EXPECT_EQ(Stored(keys[0]), key == keys[0] ? 1000 : 900) << name;
      const auto errors = capture->Messages(LogType::Error);
      EXPECT_EQ(errors.size(), 1u) << name;
      // EXPECT_EQ does not leave the test, so an empty list has to be skipped before errors[0] is
      // read.
      if (errors.empty()) continue;
      EXPECT_EQ(errors[0], "[UnixTimestamp]Ignoring the stored " + key + " " + std::to_string(value) +
                               ": it lies outside the calendar") << name;
    }
  }
}
