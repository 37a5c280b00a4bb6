/*
 * Runs countdown timers against a device clock that moves with the frames, and checks when the
 * wait ends, how it ends and what is stored. TryStart gives the seconds that remain and begins a
 * wait in the loop. CurrentRunLoop() is the task of that wait, giving true on completion and false
 * after a reset. The tests step frames until the task is done and compare their number with the
 * expected seconds at 60 frames each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/time/counters/OfflineTimer.hpp"
#include "persistence/time/counters/OnlineTimer.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Time.hpp"
#include "tests/time/support/ScriptedInternetConnection.hpp"
#include "tests/time/support/TimeTestBed.hpp"

using BrannicGames::EpochTime::TimeCounter::OfflineTimer;
using Engine::LogType;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::TimeTestBed;
using namespace std::chrono_literals;

namespace {

constexpr int kTimerFramesPerSecond = 60;

struct TimerTest : ::testing::Test {
  TimeTestBed bed{1000};
  Engine::ScopedLogCapture capture;

  // Without this the device clock would stand still while frames pass, and a timer that checks it
  // after waiting would not see its time used up.
  TimerTest() { bed.SetDeviceClockFollowsFrames(true); }

  std::shared_ptr<OfflineTimer> Make(const std::string& id = "chest") {
    return std::make_shared<OfflineTimer>(id, bed.Data(), bed.Logger());
  }
  int64_t DeviceNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(bed.DeviceClock().UtcNow().time_since_epoch()).count();
  }
  // Frames until the timer's wait has ended, or -1 within the limit.
  int RunUntilDone(const std::shared_ptr<OfflineTimer>& timer, double maxSeconds) {
    // Keeps the task that is current now, so the frames are counted for this one wait.
    Engine::Task<bool> loop = timer->CurrentRunLoop();
    // The limit is turned into frames: 120 seconds are 7200, twice what a 60 second timer needs at
    // normal speed.
    return bed.StepUntil([&] { return loop.IsCompleted(); }, static_cast<int>(maxSeconds * kTimerFramesPerSecond));
  }
  size_t Count(const std::string& line) {
    auto lines = capture->Messages();
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
  }
};

}  // namespace

TEST_F(TimerTest, ATimersWaitEndsWhenItsTimeHasPassed) {
  auto timer = Make();
  EXPECT_EQ(bed.Await(timer->TryStart(60)), 60);
  EXPECT_TRUE(timer->IsRunning());
  EXPECT_EQ(bed.Data()->GetValue<int64_t>("OFFLINE_TIMER_START_chest", -99), 1000);

  int frames = RunUntilDone(timer, 120);
  ASSERT_GE(frames, 0);
  EXPECT_NEAR(frames, 60 * kTimerFramesPerSecond, 2);
  EXPECT_TRUE(timer->CurrentRunLoop().GetResult());
  EXPECT_TRUE(timer->IsCompleted());
  // The stop time is the start plus the full count, 1000 + 60.
  EXPECT_EQ(bed.Data()->GetValue<int64_t>("OFFLINE_TIMER_STOP_chest", -99), 1060);
  EXPECT_EQ(Count("[UnixTimestamp]Timer will wait for 60 seconds"), 1u);
  EXPECT_EQ(Count("[UnixTimestamp]Timer completed successfully."), 1u);

  EXPECT_EQ(bed.Await(timer->TryEnd()), 0);
  EXPECT_FALSE(timer->IsRunning());
  // The display follows the frames, so ten more seconds are stepped to show that it stops at the
  // count.
  bed.StepSeconds(10);
  EXPECT_LE(timer->GetUnsafeElapsedTimeSpan(), 60s) << "the display never passes the count";
}

TEST_F(TimerTest, AtDoubleGameSpeedItWaitsAgainUntilTheClockHasCountedEverySecond) {
  // The wait runs on game time and the device clock does not. At double speed 60 game seconds take
  // 30 on the clock, so the timer finds 30 left and waits again, with about half the remainder
  // left each time.
  Engine::Time::SetTimeScale(2.0f);
  auto timer = Make();
  bed.Await(timer->TryStart(60));

  int frames = RunUntilDone(timer, 120);
  ASSERT_GE(frames, 0) << "the countdown must end once the device clock has caught up";
  EXPECT_TRUE(timer->CurrentRunLoop().GetResult());
  // Whole seconds are compared, so the end may fall one second to either side of 60.
  EXPECT_GE(DeviceNow() - 1000, 59);
  EXPECT_LE(DeviceNow() - 1000, 61);
  EXPECT_GE(Count("[UnixTimestamp]Time travel detected, awaiting remain real time."), 1u);
  // Equal counts mean that no other kind of warning was logged.
  EXPECT_EQ(capture->Count(LogType::Warning), Count("[UnixTimestamp]Time travel detected, awaiting remain real time."));
  EXPECT_EQ(Count("[UnixTimestamp]Timer remains 30"), 1u) << "the first check finds half the count left";
  EXPECT_GE(bed.Data()->GetValue<int64_t>("OFFLINE_TIMER_STOP_chest", -99), 1059);
  // The time scale is static engine state, so it is set back for the tests that follow.
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(TimerTest, APauseDuringTheWaitResumesWithTheSecondsThatRemain) {
  auto timer = Make();
  bed.Await(timer->TryStart(60));
  bed.StepSeconds(10);
  EXPECT_TRUE(bed.Await(timer->TryPause()));
  EXPECT_TRUE(timer->IsPaused());
  bed.StepSeconds(20);
  // A pause holds the wait open: the task neither ends nor uses up these 20 seconds.
  EXPECT_FALSE(timer->CurrentRunLoop().IsCompleted());
  EXPECT_TRUE(bed.Await(timer->TryResume()));

  int frames = RunUntilDone(timer, 120);
  ASSERT_GE(frames, 0);
  // Ten of the 60 seconds passed before the pause, so 50 remain, about 3000 frames.
  EXPECT_NEAR(frames, 50 * kTimerFramesPerSecond, 2 * kTimerFramesPerSecond);
  EXPECT_TRUE(timer->CurrentRunLoop().GetResult());
  EXPECT_EQ(Count("[UnixTimestamp]Timer paused"), 1u);
  EXPECT_EQ(Count("[UnixTimestamp]Timer will wait for 50 seconds"), 1u);
  EXPECT_EQ(timer->GetPausedTotalSeconds(0), 20);
}

TEST_F(TimerTest, ATimerStartedInAnEarlierSessionGoesOnWithWhatRemains) {
  auto timer = Make();
  bed.Await(timer->TryStart(60));
  bed.StepSeconds(20);
  bed.Restart();
  bed.DeviceClock().AdvanceSeconds(15);  // the app was closed for a while

  auto next = Make();
  std::optional<int64_t> remain = bed.Await(next->TryStart(60));
  ASSERT_TRUE(remain);
  // 60 - 20 played - 15 closed = 25. Time with the app closed counts, because the remainder is
  // worked out from the stored start. The tolerance covers frames spent in the awaits.
  EXPECT_NEAR(static_cast<double>(*remain), 25.0, 1.0);
  EXPECT_TRUE(next->IsRunFromLastSession());
  int frames = RunUntilDone(next, 60);
  EXPECT_NEAR(frames, 25 * kTimerFramesPerSecond, 2 * kTimerFramesPerSecond);
  EXPECT_TRUE(next->CurrentRunLoop().GetResult());

  // A timer that completed earlier completes again at once in the next session.
  bed.Restart();
  auto done = Make();
  EXPECT_EQ(bed.Await(done->TryStart(60)), 0);
  // Even with 0 seconds remaining there is a wait to finish, and it ends as completed.
  ASSERT_GE(RunUntilDone(done, 2), 0);
  EXPECT_TRUE(done->CurrentRunLoop().GetResult());
}

TEST_F(TimerTest, AResetEndsTheWaitAsCancelledNotCompleted) {
  for (bool pausedFirst : {false, true}) {
    SCOPED_TRACE(pausedFirst ? "reset while paused" : "reset while waiting");
    capture->Clear();
    // Each round has its own id, so the second does not find keys stored by the first.
    auto timer = Make(pausedFirst ? "paused" : "waiting");
    bed.Await(timer->TryStart(60));
    bed.StepSeconds(5);
    // A paused wait is not counting down, so it has to notice the reset by another path than the
    // running one.
    if (pausedFirst) bed.Await(timer->TryPause());
    timer->Reset();
    // About 55 seconds are left on the timer, so an end within 2 can only come from the reset.
    ASSERT_GE(RunUntilDone(timer, 2), 0);
    EXPECT_FALSE(timer->CurrentRunLoop().GetResult());
    EXPECT_EQ(Count("[UnixTimestamp]Timer Cancelled"), 1u);
    EXPECT_EQ(Count("[UnixTimestamp]Timer completed successfully."), 0u);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_FALSE(bed.Data()->HasValue(pausedFirst ? "OFFLINE_TIMER_START_paused" : "OFFLINE_TIMER_START_waiting"));
  }
}

TEST_F(TimerTest, AnOnlineTimerRefusesToStartWithoutAConnection) {
  auto connection = std::make_shared<Vantorel::Testing::ScriptedInternetConnection>(false);
  auto timer = std::make_shared<BrannicGames::EpochTime::TimeCounter::OnlineTimer>("chest", bed.Data(), bed.Logger(),
                                                                                   connection);
  // A refused start gives nullopt, since 0 would mean that the timer has run out.
  EXPECT_EQ(bed.Await(timer->TryStart(60)), std::nullopt);
  EXPECT_FALSE(timer->IsRunning());
  EXPECT_EQ(capture->Messages(LogType::Error),
            (std::vector<std::string>{"[UnixTimestamp]ServerTimer requires internet connectivity."}));
  EXPECT_FALSE(bed.Data()->HasValue("ONLINE_TIMER_START_chest"));
}
