/*
 * Checks the waits that run callbacks from the frame loop (delays, repeats, conditions and
 * time-outs) and the request for the server's date. Frames of a fixed length are stepped by hand,
 * and callbacks note the engine time at which they ran. The static Timer calls work through a host
 * that the fixture sets up with its object, listener and timer; after that object is destroyed,
 * RunAsync throws. The second fixture adds a loopback server, whose handler shares its state with
 * the test under a mutex.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "persistence/time/UnixTimestampExtension.hpp"
#include "persistence/time/timers/Timer.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Time.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/ScriptedHttpTransport.hpp"
#include "tests/platform/net/support/HttpFrames.hpp"
#include "tests/platform/net/support/LoopbackHttpServer.hpp"
#include "tests/platform/net/support/ScopedHttpTransport.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/time/support/ScopedHosts.hpp"

using BrannicGames::ConditionWatcher;
using BrannicGames::StopWatch;
using BrannicGames::Timer;
using BrannicGames::TimerListener;
using Engine::LogType;
using Vantorel::Testing::EngineHost;

namespace {

constexpr double kFrame = EngineHost::kFrame60;

struct TimerLibraryTest : ::testing::Test {
  EngineHost host;
  Engine::ScopedLogCapture capture;
  // The order of these members matters: the listener is a component of the object, and the timer
  // is built on the listener. Destroying the object ends the waits.
  Engine::GameObject* object = Engine::GameObject::Create("Services");
  TimerListener* listener = object->AddComponent<TimerListener>();
  Timer timer{*listener};
  std::vector<double> calls;

  // Notes the time of each call, so a test can check when it came as well as how often. The
  // function holds this, so it must not be called after the fixture is gone.
  std::function<void()> Record() {
    return [this] { calls.push_back(Engine::Time::timeAsDouble()); };
  }
  // Rounds to the nearest frame, since the quotient may fall just under a whole number and a plain
  // cast would lose a frame. A quarter of a second is 15 frames.
  void Seconds(double seconds) { host.StepFrames(static_cast<int>(std::lround(seconds / kFrame))); }
  static void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
    // Ends the helper on a wrong count, so the loop cannot read past the end of actual.
    ASSERT_EQ(actual.size(), expected.size());
    // Callbacks run on frames, so one may come up to a frame after its exact time. The tolerance
    // leaves half a frame more for rounding.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1.5 * kFrame) << "call " << i;
  }
};

}  // namespace

TEST_F(TimerLibraryTest, RunWithDelayRepeatsAtWholeMultiplesOfItsTime) {
  Timer::RunWithDelay(1.0f, Record(), 3);
  // The 3 is the total number of calls, not the repeats after the first. Five seconds leave room
  // for a fourth call to show itself.
  Seconds(5);
  ExpectTimes(calls, {1.0, 2.0, 3.0});
}

TEST_F(TimerLibraryTest, APauseMovesTheRemainingCallsLater) {
  auto stopWatch = Timer::RunWithDelay(1.0f, Record(), 3);
  Seconds(0.25);
  stopWatch->Pause();
  Seconds(0.5);
  stopWatch->Resume();
  Seconds(4);
  // The pause lasts from 0.25 to 0.75. The 0.75 seconds left of the first wait then end at 1.5,
  // and the later calls shift by the same half second.
  ExpectTimes(calls, {1.5, 2.5, 3.5});
  EXPECT_NEAR(stopWatch->PausedTime, 0.5, 1.5 * kFrame);
  EXPECT_FALSE(stopWatch->IsActive());
}

TEST_F(TimerLibraryTest, RepetitionCountsZeroNoneAndWithoutEnd) {
  // A count of 0 means no call at all, while the -1 below repeats until stopped.
  Timer::RunWithDelay(0.5f, Record(), 0);
  Seconds(2);
  EXPECT_TRUE(calls.empty());

  // Without length and without end it calls once per frame, never twice in one frame.
  auto everyFrame = Timer::RunWithDelay(0.0f, Record(), -1);
  host.StepFrames(10);
  EXPECT_EQ(calls.size(), 10u);
  everyFrame->Stop();
  host.StepFrames(5);
  EXPECT_EQ(calls.size(), 10u);
  EXPECT_FALSE(everyFrame->IsActive());
}

TEST_F(TimerLibraryTest, ACallbackThatStopsItsWaitGetsNoFurtherCall) {
  // Declared ahead of the call so that the callback can capture it by reference. It is assigned
  // before the first frame is stepped, so the callback finds it set.
  std::shared_ptr<StopWatch> self;
  int count = 0;
  self = Timer::RunWithDelay(0.0f, [&] {
    ++count;
    self->Stop();
  }, -1);
  host.StepFrames(5);
  EXPECT_EQ(count, 1);
  self.reset();
}

TEST_F(TimerLibraryTest, RunAsyncCallsOnceAfterTheCurrentFrame) {
  Timer::RunAsync(Record());
  // The callback must not run inside RunAsync itself, even though no delay was asked for.
  EXPECT_TRUE(calls.empty());
  host.StepFrame();
  ASSERT_EQ(calls.size(), 1u);
  host.StepFrames(10);
  EXPECT_EQ(calls.size(), 1u);

  // Started inside a frame, it calls back at that frame's end.
  std::vector<double> during;
  Engine::HookId hook = host.Loop().AddHook(Engine::FramePhase::Update, [&] {
    if (during.empty()) Timer::RunAsync([&] { during.push_back(Engine::Time::timeAsDouble()); });
  });
  // Worked out beforehand as the time of the frame about to run. The narrow tolerance below would
  // reject a callback that came one frame later.
  double frameTime = Engine::Time::timeAsDouble() + kFrame;
  host.StepFrame();
  // The hook holds local variables by reference, so it has to go before they do.
  host.Loop().RemoveHook(hook);
  ASSERT_EQ(during.size(), 1u);
  EXPECT_NEAR(during[0], frameTime, 1e-6);
}

TEST_F(TimerLibraryTest, AConditionWatcherCallsBackOnceTheConditionHoldsAndItIsNotPaused) {
  bool condition = true;
  Timer::RunWhenCondition([&] { return condition; }, Record());
  host.StepFrame();
  EXPECT_EQ(calls.size(), 1u);

  calls.clear();
  auto watcher = Timer::RunWhenCondition([&] { return condition; }, Record());
  // Paused before its first frame, so the watcher has had no chance to see that the condition
  // already holds.
  watcher->Pause();
  host.StepFrames(30);
  EXPECT_TRUE(calls.empty()) << "paused while the condition holds";
  watcher->Resume();
  host.StepFrame();
  EXPECT_EQ(calls.size(), 1u);

  calls.clear();
  condition = false;
  Timer::RunWhenCondition([&] { return condition; }, Record());
  host.StepFrames(30);
  EXPECT_TRUE(calls.empty());
  // The lambda reads this variable anew when asked, so the change is noticed with the next frame.
  condition = true;
  host.StepFrame();
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimerLibraryTest, AConditionWithATimeOutCallsBackAtTheTimeOutAndStillAsksTheCondition) {
  int asked = 0;
  Timer::RunWhenConditionOrTimeout(
      [&] {
        ++asked;
        return false;
      },
      Record(), 2.0f);
  Seconds(1.9);
  EXPECT_TRUE(calls.empty());
  // Taken at 1.9 seconds, so a higher count later shows that the condition is still asked during
  // the last stretch before the time-out.
  int askedBefore = asked;
  Seconds(0.2);
  ExpectTimes(calls, {2.0});
  EXPECT_GT(asked, askedBefore);
}

TEST_F(TimerLibraryTest, CreateTimerGivesAnIdleRepeatingTimer) {
  // Unlike the static RunWithDelay, CreateTimer only prepares the wait; no time counts until
  // Start().
  auto repeating = timer.CreateTimer(0.5f, Record());
  EXPECT_FALSE(repeating->IsActive());
  Seconds(1);
  EXPECT_TRUE(calls.empty());
  repeating->Start();
  EXPECT_TRUE(repeating->IsActive());
  Seconds(1.6);
  // The calls come 0.5, 1.0 and 1.5 seconds after Start(). Stopping at 1.6 keeps well clear of the
  // next one at 2.0.
  EXPECT_EQ(calls.size(), 3u);
  repeating->Stop();
  EXPECT_FALSE(repeating->IsActive());
  Seconds(2);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TimerLibraryTest, ResetRestartsARunningCountFromNow) {
  auto stopWatch = Timer::RunWithDelay(1.0f, Record(), 1);
  Seconds(0.75);
  // Throws away the 0.75 seconds already counted, so the call is due at 1.75 instead of 1.0. The
  // checks at 1.65 and 1.85 lie on either side of it.
  stopWatch->Reset();
  Seconds(0.9);
  EXPECT_TRUE(calls.empty());
  Seconds(0.2);
  ExpectTimes(calls, {1.75});
}

TEST_F(TimerLibraryTest, WrongCallsWriteTheirErrorLinesAndChangeNothing) {
  // Ten seconds is far more than this test steps, so the wait must still be active at the end,
  // whatever the wrong calls did.
  auto stopWatch = Timer::RunWithDelay(10.0f, Record(), 1);
  stopWatch->Start();
  auto idle = timer.CreateTimer(1.0f, Record());
  // The cast gives access to the StopWatch calls on an object that was never started.
  auto asStopWatch = std::dynamic_pointer_cast<StopWatch>(idle);
  ASSERT_TRUE(asStopWatch);
  asStopWatch->Stop();
  asStopWatch->Pause();
  asStopWatch->Resume();
  // Kill writes the same line as Stop, which is why that line appears twice for the idle timer.
  asStopWatch->Kill();

  auto done = Timer::RunWhenCondition([] { return true; }, [] {});
  // One frame lets the watcher fire and finish, so the three calls after it have nothing left to
  // act on.
  host.StepFrame();
  done->Stop();
  done->Pause();
  done->Resume();
  // A missing condition or callback is reported at once, without a frame. A watcher object still
  // comes back, so the Stop() below can be called on it.
  auto noCondition = Timer::RunWhenCondition(nullptr, [] {});
  auto noCallback = Timer::RunWhenCondition([] { return true; }, nullptr);
  noCallback->Stop();

  // The lines are compared in order, one for each wrong call above, so adding or moving a call
  // means changing this list too.
  EXPECT_EQ(capture->Messages(LogType::Error),
            (std::vector<std::string>{"Cant start an already running condition watcher...",
                                      "Cant stop a null coroutine!", "Cant pause a null coroutine!",
                                      "Cant resume a null coroutine!", "Cant stop a null coroutine!",
                                      "[ConditionWatcher] Cant stop a null coroutine!",
                                      "[ConditionWatcher] Cant pause a null coroutine!",
                                      "[ConditionWatcher] Cant resume a null coroutine!",
                                      "[ConditionWatcher] Cant wait a null condition...",
                                      "[ConditionWatcher] Cant wait to call a null callback...",
                                      "[ConditionWatcher] Cant stop a null coroutine!"}));
  EXPECT_TRUE(stopWatch->IsActive());
}

TEST_F(TimerLibraryTest, WaitsEndWithTheirHostAndAFailingCallbackEndsOnlyItsOwnWait) {
  // Would repeat every tenth of a second for as long as the host lives. The single logged failure
  // below shows that the first throw ended it.
  Timer::RunWithDelay(0.1f, [] { throw std::runtime_error("callback failed"); }, -1);
  auto survivor = Timer::RunWithDelay(0.5f, Record(), -1);
  Seconds(1.1);
  // The other wait goes on undisturbed, with calls at 0.5 and 1.0.
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(capture->Count(LogType::Exception) + capture->Count(LogType::Error), 1u);

  Engine::Object::Destroy(object);
  // A frame is stepped so that the destruction has taken effect before the two seconds in which no
  // call may come.
  host.StepFrame();
  Seconds(2);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_FALSE(survivor->IsActive());
  EXPECT_EQ(Timer::TimerHost(), nullptr);
  EXPECT_THROW(Timer::RunAsync([] {}), std::logic_error);
}

TEST(TimerLibrary, MillisecondUnixTimesRoundTrip) {
  EXPECT_EQ(Timer::ToUnixTime(Timer::FromUnixTime(1500)), 1500.0);
  // A default-constructed DateTime is the Unix epoch.
  EXPECT_EQ(Timer::FromUnixTime(0), BrannicGames::Database::DateTime{});
  EXPECT_EQ(Timer::ToUnixTime(Timer::FromUnixTime(1714571100000.4)), 1714571100000.0);
  // Fractions round down, not towards zero: 0.4 of a millisecond is dropped above, while -1.5
  // becomes -2.
  EXPECT_EQ(Timer::ToUnixTime(Timer::FromUnixTime(-1.5)), -2.0);
  // The argument is in milliseconds and the other library function counts seconds, so the same
  // moment is a thousand times smaller there.
  EXPECT_EQ(BrannicGames::EpochTime::UnixTimestampExtension::ToUnixTimestamp(Timer::FromUnixTime(1714571100000)),
            1714571100);
  // Converting a NaN or a double that is too large to an integer is undefined in C++, so both must
  // be refused with an exception.
  EXPECT_THROW(Timer::FromUnixTime(1e300), std::out_of_range);
  EXPECT_THROW(Timer::FromUnixTime(std::nan("")), std::out_of_range);
}

namespace {

struct ServerDateTest : TimerLibraryTest {
  ServerDateTest() {
    server.Server().Get("/resource-status", [this](const httplib::Request& request, httplib::Response& response) {
      // The handler runs outside the test's thread, so it takes the lock both to save the
      // request's headers and to read the prepared answer.
      std::lock_guard lock(mutex);
      accept = request.get_header_value("Accept");
      userAgent = request.get_header_value("User-Agent");
      contentType = request.get_header_value("Content-Type");
      response.status = status;
      if (header) response.set_header("X-Brannic-ISO-Date", *header);
    });
    server.Start();
  }

  // Sets what the server says to later requests. With nullopt the response has no date header at
  // all.
  void Answer(std::optional<std::string> value, int code = 200) {
    std::lock_guard lock(mutex);
    header = std::move(value);
    status = code;
  }

  struct Outcome {
    BrannicGames::Database::DateTime date;
    bool ok = false;
  };
  // Makes one request and steps frames until its action has run. It returns nullopt if the limit
  // is reached first, so callers assert on the result before using it.
  std::optional<Outcome> Ask() {
    std::optional<Outcome> outcome;
    Timer::GetDateTimeOnUTC([&](BrannicGames::Database::DateTime date, bool ok) { outcome = Outcome{date, ok}; });
    EXPECT_FALSE(outcome) << "the action waits for a later frame";
    Vantorel::Testing::StepFramesWithHttp(host, Engine::HttpClient::Default(), [&] { return outcome.has_value(); }, 5);
    return outcome;
  }

  // The data used by the handler is declared before the server, so it is destroyed after it.
  std::mutex mutex;
  std::optional<std::string> header;
  int status = 200;
  std::string accept, userAgent, contentType;
  Vantorel::Testing::LoopbackHttpServer server;
  Vantorel::Testing::ScopedBackendHost backend{server.Url()};
};

}  // namespace

TEST_F(ServerDateTest, TheServersDateComesBackInALaterFrameWithTheFixedHeaders) {
  Answer("2024-05-01T13:45:00Z");
  auto outcome = Ask();
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->ok);
  EXPECT_EQ(BrannicGames::EpochTime::UnixTimestampExtension::ToUnixTimestamp(outcome->date), 1714571100);
  // The handler wrote these strings under the lock, so they are read under it as well.
  std::lock_guard lock(mutex);
  EXPECT_EQ(accept, "application/json");
  EXPECT_EQ(userAgent, "Mozilla/5.0 (compatible; MSIE 10.0; Windows NT 6.1; Trident/6.0)");
  EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
}

TEST_F(ServerDateTest, FailuresGiveTheMinimumDateAndFalse) {
  struct Case {
    std::optional<std::string> header;
    int status;
    bool logged;
  };
  // The first two cases carry a valid date and fail on the status alone, without a log line; even
  // 204, a success code, is refused. The last two have a good status but no date, or one with a
  // fraction of a second, and these are logged.
  for (const Case& c : {Case{"2024-05-01T13:45:00Z", 500, false}, Case{"2024-05-01T13:45:00Z", 204, false},
                        Case{std::nullopt, 200, true}, Case{"2024-05-01T13:45:00.5Z", 200, true}}) {
    capture->Clear();
    Answer(c.header, c.status);
    auto outcome = Ask();
    ASSERT_TRUE(outcome) << c.status;
    EXPECT_FALSE(outcome->ok);
    // The action receives a date even on failure, so callers have to look at the flag.
    EXPECT_EQ(outcome->date, BrannicGames::Database::FromTicks(0));
    EXPECT_EQ(capture->Contains("Was not possible to receive answer"), c.logged) << c.status;
  }
}

TEST_F(ServerDateTest, ASilentServerEndsAtTheTwoSecondTimeOut) {
  // Nothing answers: only the time-out, on the loop's clock, ends the request.
  auto silent = std::make_shared<Engine::ScriptedHttpTransport>();
  // Swaps the transport of the shared default client for the length of this test, so the loopback
  // server is not asked.
  Vantorel::Testing::ScopedHttpTransport scoped(Engine::HttpClient::Default(), silent);
  std::optional<Outcome> outcome;
  Timer::GetDateTimeOnUTC([&](BrannicGames::Database::DateTime date, bool ok) { outcome = Outcome{date, ok}; });
  host.StepFrames(120);
  EXPECT_FALSE(outcome) << "two seconds have just passed; the answer comes with the next frame";
  host.StepFrame();
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->ok);
  EXPECT_EQ(outcome->date, BrannicGames::Database::FromTicks(0));
  ASSERT_EQ(silent->Sent().size(), 1u);
  // The limit is handed to the transport along with the request, and just one request is sent: a
  // time-out does not lead to a second try.
  EXPECT_EQ(silent->Sent()[0].timeout, std::chrono::milliseconds(2000));
  EXPECT_TRUE(capture->Contains("Was not possible to receive answer"));
}

TEST_F(ServerDateTest, OffTheMainThreadTheCallBlocksAndAnswersBeforeItReturns) {
  Answer("2024-05-01T13:45:00Z");
  std::optional<bool> ok;
  std::thread worker([&] {
    Timer::GetDateTimeOnUTC([&](BrannicGames::Database::DateTime, bool answer) { ok = answer; });
  });
  // No frame is stepped before the join, so an answer that needed the loop could not arrive. The
  // join also makes it correct to read ok here without a lock.
  worker.join();
  // Comparing the optional with true fails both for a false answer and for an action that never
  // ran.
  EXPECT_EQ(ok, true);
}
