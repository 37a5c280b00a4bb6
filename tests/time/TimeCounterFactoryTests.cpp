/*
 * Checks that the counter factory hands out one counter per id, lists the online ones in the save
 * data and starts the listed ones again when it is created. The lists STOPWATCHES and TIMERS, with
 * the counters' own keys, are what links one factory to the next over the same bed. A loopback
 * server supplies the current time, and a test can make it withhold the date to see creation
 * without it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "persistence/time/counters/TimeCounterFactory.hpp"
#include "platform/log/Log.hpp"
#include "tests/platform/net/support/LoopbackHttpServer.hpp"
#include "tests/time/support/ScopedHosts.hpp"
#include "tests/time/support/ScriptedInternetConnection.hpp"
#include "tests/time/support/TimeTestBed.hpp"

using BrannicGames::EpochTime::TimeCounter::ITimeCounterFactory;
using BrannicGames::EpochTime::TimeCounter::TimeCounterFactory;
using Engine::LogType;
using Vantorel::Testing::TimeTestBed;

namespace {

using Ids = std::vector<std::string>;
using Counts = std::map<std::string, int64_t>;

struct TimeCounterFactoryTest : ::testing::Test {
  TimeCounterFactoryTest() {
    server.Server().Get("/resource-status", [this](const httplib::Request&, httplib::Response& response) {
      // When answering is false the response still arrives but carries no date, so the connection
      // looks fine and the time is unknown.
      if (answering) response.set_header("X-Brannic-ISO-Date", "2024-05-01T13:45:00Z");
    });
    server.Start();
  }

  std::shared_ptr<ITimeCounterFactory> Create() {
    return bed.Await(TimeCounterFactory::Create(bed.Data(), bed.Logger(), connection));
  }
  // The made-up fallback entry keeps an absent list from passing for an empty one.
  Ids ListedStopwatches() { return bed.Data()->GetValue<Ids>("STOPWATCHES", {"missing"}); }
  Counts ListedTimers() { return bed.Data()->GetValue<Counts>("TIMERS", {{"missing", 0}}); }

  // The handler reads this flag while the test may write it, hence the atomic. Members are
  // destroyed in reverse order, so declaring it before the server keeps it alive as long as the
  // handler can run.
  std::atomic<bool> answering{true};
  Vantorel::Testing::LoopbackHttpServer server;
  Vantorel::Testing::ScopedBackendHost backend{server.Url()};
  TimeTestBed bed{1000};
  std::shared_ptr<Vantorel::Testing::ScriptedInternetConnection> connection =
      std::make_shared<Vantorel::Testing::ScriptedInternetConnection>(true);
  Engine::ScopedLogCapture capture;
};

}  // namespace

TEST_F(TimeCounterFactoryTest, ListsOnlineCountersOnlyAndKeepsEachIdsFirstCounter) {
  auto factory = Create();
  auto timer = factory->GetTimer("chest", 3600, true);
  // The id alone selects the counter. The second call's 99 seconds and its offline flag have no
  // effect, as the stored 3600 below confirms.
  EXPECT_EQ(factory->GetTimer("chest", 99, false), timer);
  factory->GetTimer("local", 10, false);
  auto stopwatch = factory->GetStopwatch("daily", true);
  EXPECT_EQ(factory->GetStopwatch("daily", false), stopwatch);
  factory->GetStopwatch("session", false);

  EXPECT_EQ(ListedStopwatches(), Ids{"daily"});
  // The timer list keeps the length beside the id, because a timer cannot be started again without
  // it.
  EXPECT_EQ(ListedTimers(), (Counts{{"chest", 3600}}));

  factory->ResetTimer("unknown");
  // A reset takes the id off the stored list, so the next factory has nothing to start for it.
  factory->ResetStopwatch("daily");
  EXPECT_EQ(ListedStopwatches(), Ids{});
  EXPECT_EQ(factory->GetStopwatch("daily", true), stopwatch) << "reset counters stay cached";
  factory->ResetAllTimers();
  EXPECT_EQ(ListedTimers(), Counts{});
}

TEST_F(TimeCounterFactoryTest, CreatingItRestartsTheListedOnlineCountersAtTheServersTime) {
  {
    // Nothing is started here, only listed. The start times found after the restart must therefore
    // come from the second Create().
    auto factory = Create();
    auto stopwatch = factory->GetStopwatch("daily", true);
    auto timer = factory->GetTimer("chest", 3600, true);
  }
  bed.Restart();
  auto factory = Create();
  EXPECT_EQ(bed.Data()->GetValue<int64_t>("ONLINE_STOPWATCH_START_daily", -99), 1714571100);
  EXPECT_EQ(bed.Data()->GetValue<int64_t>("ONLINE_TIMER_START_chest", -99), 1714571100);
  // The counters are running already when they are asked for; no TryStart was called on them.
  EXPECT_TRUE(factory->GetStopwatch("daily", true)->IsRunning());
  EXPECT_TRUE(factory->GetTimer("chest", 3600, true)->IsRunning());
  EXPECT_TRUE(capture->Messages(LogType::Error).empty());
}

TEST_F(TimeCounterFactoryTest, WithoutTheServersTimeNothingIsRestartedAndTheErrorIsLogged) {
  // Writes the list directly, in place of an earlier session that used the stopwatch.
  bed.Data()->SetValue("STOPWATCHES", Ids{"daily"});
  answering = false;
  auto factory = Create();
  ASSERT_TRUE(factory);
  EXPECT_FALSE(bed.Data()->HasValue("ONLINE_STOPWATCH_START_daily"));
  auto errors = capture->Messages(LogType::Error);
  // ASSERT is needed here because back() on an empty vector is undefined.
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back(), "[UnixTimestamp]TimeCounterFactory failed to initialize. Cannot get current unix timestamp");
}

TEST_F(TimeCounterFactoryTest, AListedTimerWhoseSecondsAreNotAWholeInt64IsNotRestarted) {
  // Two numbers beyond the range of int64 and one with a fraction. None may be clamped or rounded
  // into a timer length.
  const std::string stored[] = {"{\"chest\":1e300}", "{\"chest\":-1e300}", "{\"chest\":2.5}"};
  for (const std::string& text : stored) {
    bed.Data()->SetValue("TIMERS", nlohmann::json::parse(text));
    // Clears what an earlier round could have left, so each text is judged by itself.
    bed.Data()->DeleteValue("ONLINE_TIMER_START_chest");
    capture->Clear();
    auto factory = Create();
    ASSERT_TRUE(factory) << text;
    EXPECT_FALSE(bed.Data()->HasValue("ONLINE_TIMER_START_chest")) << text;
    const auto errors = capture->Messages(LogType::Error);
    EXPECT_EQ(errors.size(), 1u) << text;
    if (errors.empty()) continue;
    EXPECT_NE(errors[0].find(" Your serialized data cannot be read as std::map<"), std::string::npos) << errors[0];
    // The message shows the value as the JSON library prints it, which can differ from the text
    // put in: 1e300 comes out as 1e+300.
    EXPECT_TRUE(errors[0].ends_with("your data is: \n" + nlohmann::json::parse(text).dump())) << errors[0];
  }
}
