/*
 * Drives the Firebase analytics back-end through sign-in, polling, crash forwarding and its queue
 * of waiting calls, then reads the result from the SDK classes' static records. Calls made before
 * the back-end is ready wait and look again every 0.5 s of engine time, so tests hold the sign-in,
 * step the clock, release it and step again. Calls made once it is ready go out at once. Error
 * lines follow a separate path, from the engine log to crash reporting. The last test covers the
 * shared routine host and its replacement after destruction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/TypeRegistry.hpp"
#include "platform/sdk/firebase/FirebaseAnalyticsSdk.hpp"
#include "platform/sdk/firebase/FirebaseAuthSdk.hpp"
#include "platform/sdk/firebase/FirebaseCrashlyticsSdk.hpp"
#include "platform/sdk/firebase/FirebaseException.hpp"
#include "platform/storage/Preferences.hpp"
#include "services/analytics/FirebaseAnalytics.hpp"
#include "services/analytics/RoutineHost.hpp"
#include "tests/services/backends/BackendsFixture.hpp"

namespace {

using BrannicGames::Analytics::AnalyticsParameter;
using BrannicGames::Analytics::AnalyticsParameterList;
using BrannicGames::Firebase::FirebaseAnalytics;
using Engine::Sdk::CallbackThread;
using Engine::Sdk::FirebaseAnalyticsSdk;
using Engine::Sdk::FirebaseAuthSdk;
using Engine::Sdk::FirebaseCrashlyticsSdk;
using Engine::Sdk::FirebaseParameter;
using Engine::Sdk::SignInOutcome;

class FirebaseAnalyticsTest : public Vantorel::Testing::BackendsFixture {
 protected:
  // The sign-in completes on a worker thread, only when the test releases it.
  void HoldSignInOnWorker() {
    FirebaseAuthSdk::SetCallbackThread(CallbackThread::Worker);
    FirebaseAuthSdk::SetHoldSignIn(true);
  }
  size_t EventCount() const { return FirebaseAnalyticsSdk::Events().size(); }
};

TEST_F(FirebaseAnalyticsTest, AnEventSentBeforeSignInReachesTheSdkAtTheNextPollAfterIt) {
  // The hold has to be set before the back-end starts its sign-in. Without it the sign-in could
  // finish during Initialize and the event would go out at once, leaving no wait to observe.
  HoldSignInOnWorker();
  FirebaseAnalytics backend(logger);
  backend.Initialize();
  backend.SendEvent("StageStarted", AnalyticsParameterList{AnalyticsParameter("StageId", "1_3"),
                                                           AnalyticsParameter("PreviouslyCompleted", false)});
  // Collection is already switched on while the sign-in is pending, and the user id is still
  // empty.
  EXPECT_EQ(FirebaseAnalyticsSdk::CollectionEnabled(), true);
  EXPECT_EQ(backend.GetUserId(), "");

  StepSeconds(0.7);  // one poll (0.5 s) found it not ready
  EXPECT_EQ(EventCount(), 0u);
  // Exactly one sign-in is pending, however many calls wait for it.
  ASSERT_EQ(FirebaseAuthSdk::CompletePendingSignIns(), 1);
  // Readiness is set from another thread here and read on the test's thread in the next check.
  EXPECT_NE(FirebaseAuthSdk::LastCompletionThread(), std::this_thread::get_id());
  EXPECT_TRUE(backend.IsReady());
  EXPECT_EQ(EventCount(), 0u) << "ready does not send: the waiting call looks again at its own next poll";

  // Polls fall at 0.5 s and 1.0 s. 0.7 + 0.25 = 0.95 s is still short of the second one, and
  // another 0.1 s passes it.
  StepSeconds(0.25);  // 0.95 s
  EXPECT_EQ(EventCount(), 0u);
  StepSeconds(0.1);  // 1.05 s: the second poll
  const auto events = FirebaseAnalyticsSdk::Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Name, "StageStarted");
  // The text 1_3 stays text, while the flag false reaches the SDK as the number 0.0.
  EXPECT_EQ(events[0].Parameters,
            (std::vector<FirebaseParameter>{{"StageId", std::string("1_3")}, {"PreviouslyCompleted", 0.0}}));

  const std::string userId = backend.GetUserId();
  EXPECT_EQ(userId.size(), 28u);
  // That it happened, not who: the id is the player's for good.
  EXPECT_TRUE(Logged("User signed in successfully"));
  // Searches each line for the id as a substring, so it is also found inside a longer message.
  for (const auto& line : log->Messages()) EXPECT_EQ(line.find(userId), std::string::npos) << line;
  // Analytics and crash reporting each get the id exactly once, so their records can be matched to
  // the same user.
  EXPECT_EQ(FirebaseAnalyticsSdk::UserIds(), std::vector<std::string>{userId});
  EXPECT_EQ(FirebaseCrashlyticsSdk::UserIds(), std::vector<std::string>{userId});
}

TEST_F(FirebaseAnalyticsTest, ALaterRunOnTheSameDeviceIsReadyAtOnceWithTheSameUserId) {
  std::string firstId;
  {
    // The inner block ends the first back-end before the SDK is reset, as the end of an app run
    // would.
    FirebaseAnalytics backend(logger);
    backend.Initialize();
    firstId = backend.GetUserId();
    ASSERT_FALSE(firstId.empty());
  }
  FirebaseAuthSdk::Reset();
  // With the SDK reset and the preferences read again, the same id has to come from what the
  // device kept.
  Engine::Preferences::Reload();
  FirebaseAnalytics again(logger);
  again.Initialize();
  EXPECT_EQ(again.GetUserId(), firstId);
  EXPECT_EQ(FirebaseAuthSdk::SignInCalls(), 0) << "the device's user is current from the start";
  again.SendEvent("ready", AnalyticsParameterList{});
  EXPECT_EQ(EventCount(), 1u) << "a ready back-end sends without waiting for a poll";
}

// One sign-in result and what must follow from it. name becomes the test's suffix, errorText is
// given to the SDK, and errorLine is the log line expected, which is not checked for a success.
struct SignInCase {
  const char* name;
  SignInOutcome outcome;
  const char* errorText;
  bool ready;
  const char* errorLine;
};

class FirebaseSignInOutcomeTest : public FirebaseAnalyticsTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(FirebaseSignInOutcomeTest, OnlyASignInOrANetworkErrorMakesTheBackEndReady) {
  const SignInCase& c = GetParam();
  FirebaseAuthSdk::SetCallbackThread(CallbackThread::Worker);
  FirebaseAuthSdk::SetSignInOutcome(c.outcome, c.errorText);
  FirebaseAnalytics backend(logger);
  // Nothing is held here, so the outcome is expected to be in when Initialize returns: readiness
  // is checked below without stepping a frame.
  backend.Initialize();
  backend.SetUserProperty("current_chapter", "2");

  EXPECT_EQ(backend.IsReady(), c.ready);
  if (c.outcome != SignInOutcome::Succeeded) {
    EXPECT_EQ(backend.GetUserId(), "");
    EXPECT_TRUE(Logged(c.errorLine));
  }
  // Five seconds is ten poll intervals, enough to show that a back-end that is not ready does not
  // send later either.
  StepSeconds(5.0);
  const auto expected = c.ready ? std::vector<std::pair<std::string, std::string>>{{"current_chapter", "2"}}
                                : std::vector<std::pair<std::string, std::string>>{};
  EXPECT_EQ(FirebaseAnalyticsSdk::UserPropertiesSet(), expected);
}

// The two Failed rows differ only in their text, so it is the text that decides: a network error
// still makes the back-end ready and an internal error does not. The network text spans several
// lines and must be logged whole.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FirebaseSignInOutcomeTest,
    ::testing::Values(
        SignInCase{"Succeeded", SignInOutcome::Succeeded, "", true, ""},
        SignInCase{"NetworkError", SignInOutcome::Failed,
                   "FirebaseException: A network error (such as timeout, interrupted connection) occurred\n"
                   "  inner: network error\n  at Auth.SignIn()",
                   true,
                   "SignInAnonymouslyAsync encountered an error: FirebaseException: A network error (such as "
                   "timeout, interrupted connection) occurred\n  inner: network error\n  at Auth.SignIn()"},
        SignInCase{"OtherError", SignInOutcome::Failed, "FirebaseException: internal error", false,
                   "SignInAnonymouslyAsync encountered an error: FirebaseException: internal error"},
        SignInCase{"Canceled", SignInOutcome::Canceled, "", false, "SignInAnonymouslyAsync was canceled."}),
    [](const auto& info) { return std::string(info.param.name); });

// Forwarding works without Initialize, so it starts with the construction of the back-end and has
// to end with its destruction.
TEST_F(FirebaseAnalyticsTest, ErrorAndExceptionLinesGoToCrashReportingWithTheirStackTrace) {
  struct Line {
    Engine::LogType type;
    const char* text;
    bool forwarded;
  };
  const std::vector<Line> lines{{Engine::LogType::Log, "plain", false},
                                {Engine::LogType::Warning, "careful", false},
                                {Engine::LogType::Error, "boom", true},
                                {Engine::LogType::Exception, "InvalidOperation: bad state", true}};
  std::vector<std::string> expectedLogs;
  std::vector<std::string> expectedNonFatals;
  {
    FirebaseAnalytics backend(logger);
    for (const Line& line : lines) {
      // Each trace is built from its own text, so a trace sent with the wrong line would show in
      // the comparison.
      const std::string trace = std::string("at ") + line.text + "()";
      Engine::Log::Write(line.type, line.text, trace);
      if (line.forwarded) {
        expectedLogs.emplace_back(line.text);
        expectedNonFatals.push_back(trace);
      }
    }
    // Lines from another thread are forwarded as well.
    std::thread writer([] { Engine::Log::Write(Engine::LogType::Error, "from a worker", "at Worker()"); });
    // Joining here makes sure the worker's line is written while the back-end exists and comes
    // after the four lines above.
    writer.join();
    expectedLogs.emplace_back("from a worker");
    expectedNonFatals.emplace_back("at Worker()");
  }
  // Written once the back-end has been destroyed. The expected lists leave it out, so the log must
  // no longer reach a listener that is gone.
  Engine::Log::Error("after the back-end is gone");
  EXPECT_EQ(FirebaseCrashlyticsSdk::Logs(), expectedLogs);
  EXPECT_EQ(FirebaseCrashlyticsSdk::NonFatals(), expectedNonFatals);
}

TEST_F(FirebaseAnalyticsTest, ThreeIncrementsLeaveTheSumInThePreferencesAndSetOneTwoThree) {
  HoldSignInOnWorker();
  FirebaseAnalytics backend(logger);
  backend.Initialize();
  // All three calls are made before sign-in, and each must keep the sum it reached, not the final
  // one: the SDK gets 1, 2 and 3, not 3 three times.
  for (int i = 0; i < 3; ++i) backend.IncrementUserProperty("stages_won", 1);
  // 0.6 s passes the poll at 0.5 s while sign-in is held; the next 0.6 s passes the one at 1.0 s.
  StepSeconds(0.6);
  FirebaseAuthSdk::CompletePendingSignIns();
  StepSeconds(0.6);

  // The default of -1 cannot be mistaken for a sum, so a key that was not written fails the check.
  EXPECT_EQ(Engine::Preferences::GetInt("user_property_stages_won", -1), 3);
  auto set = FirebaseAnalyticsSdk::UserPropertiesSet();
  // Sorting leaves the order in which the waiting calls go out unchecked; just the three values
  // matter.
  std::sort(set.begin(), set.end());
  EXPECT_EQ(set, (std::vector<std::pair<std::string, std::string>>{
                     {"stages_won", "1"}, {"stages_won", "2"}, {"stages_won", "3"}}));
  EXPECT_TRUE(Logged("[Analytics]Setting user property stages_won to 3"));
}

TEST_F(FirebaseAnalyticsTest, ARunningSumAtTheTopOfTheIntegerRangeWrapsInsteadOfOverflowing) {
  Engine::Preferences::SetInt("user_property_coins", 2147483647);
  FirebaseAnalytics backend(logger);
  backend.Initialize();
  backend.IncrementUserProperty("coins", 1);
  // 2147483647 + 1 wraps to -2147483648. It is written as a subtraction because 2147483648 does
  // not fit in an int.
  EXPECT_EQ(Engine::Preferences::GetInt("user_property_coins"), -2147483647 - 1);
  EXPECT_EQ(FirebaseAnalyticsSdk::UserPropertiesSet(),
            (std::vector<std::pair<std::string, std::string>>{{"coins", "-2147483648"}}));
}

TEST_F(FirebaseAnalyticsTest, AScreenIsTheStandardScreenViewWithTheActiveSceneAsItsClass) {
  // The scene's name differs from the screen's, so swapped parameters would be noticed.
  host.Scenes().CreateScene("HubScene", Engine::LoadSceneMode::Single);
  FirebaseAnalytics backend(logger);
  backend.Initialize();
  backend.SetScreen("CardInventory");
  const auto events = FirebaseAnalyticsSdk::Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Name, "screen_view");
  EXPECT_EQ(events[0].Parameters, (std::vector<FirebaseParameter>{{"screen_name", std::string("CardInventory")},
                                                                  {"screen_class", std::string("HubScene")}}));
}

TEST_F(FirebaseAnalyticsTest, AnSdkErrorWhileLoggingIsAnErrorLineAndLosesOnlyThatEvent) {
  FirebaseAnalytics backend(logger);
  backend.Initialize();
  FirebaseAnalyticsSdk::FailLogEvent(std::make_exception_ptr(Engine::Sdk::FirebaseException("event rejected")));
  EXPECT_NO_THROW(backend.SendEvent("lost", AnalyticsParameterList{}));
  // Passing null lifts the failure, so the second event can go through and show that the back-end
  // still works.
  FirebaseAnalyticsSdk::FailLogEvent(nullptr);
  backend.SendEvent("kept", AnalyticsParameterList{});
  EXPECT_TRUE(Logged("[Analytics]event rejected"));
  const auto events = FirebaseAnalyticsSdk::Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Name, "kept");
}

TEST_F(FirebaseAnalyticsTest, WhileNeverReadyAtMost256CallsWaitAndTheOldestIsDropped) {
  HoldSignInOnWorker();
  FirebaseAnalytics backend(logger);
  backend.Initialize();
  // The loop runs one past the limit: with 256 places, e0 to e256 are 257 calls, so e0 is pushed
  // out and e1 to e256 stay in order.
  for (size_t i = 0; i <= FirebaseAnalytics::MaxPendingCalls; ++i) {
    backend.SendEvent("e" + std::to_string(i), AnalyticsParameterList{});
  }
  // One call over the limit gives one warning, so the loss can be seen in the log.
  EXPECT_EQ(log->Count(Engine::LogType::Warning), 1u);
  StepSeconds(0.6);
  FirebaseAuthSdk::CompletePendingSignIns();
  StepSeconds(0.6);
  const auto events = FirebaseAnalyticsSdk::Events();
  ASSERT_EQ(events.size(), FirebaseAnalytics::MaxPendingCalls);
  EXPECT_EQ(events.front().Name, "e1");
  EXPECT_EQ(events.back().Name, "e256");
}

}  // namespace

namespace {

TEST_F(FirebaseAnalyticsTest, TheMapFormSendsEveryPairAsText) {
  FirebaseAnalytics backend(logger);
  backend.Initialize();
  // A std::map is walked in key order, so a comes before b. The value 1 must arrive as text, not
  // as a number.
  backend.SendEvent("map_event", std::map<std::string, std::string>{{"a", "1"}, {"b", "two"}});
  const auto events = FirebaseAnalyticsSdk::Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Parameters,
            (std::vector<FirebaseParameter>{{"a", std::string("1")}, {"b", std::string("two")}}));
}

using RoutineHostTest = Vantorel::Testing::BackendsFixture;

TEST_F(RoutineHostTest, OneHostUntilItIsDestroyedThenANewOne) {
  EXPECT_NE(Engine::TypeRegistry::Instance().Find("RoutineHost"), nullptr);
  EXPECT_NE(Engine::TypeRegistry::Instance().Find("SingularSdkComponent"), nullptr);
  // In this test host is the fixture's engine; host1 and host2 are the routine hosts.
  auto* host1 = BrannicGames::Firebase::RoutineHost::Instance();
  ASSERT_NE(host1, nullptr);
  EXPECT_EQ(host1->gameObject().name(), "Behaviour");
  EXPECT_EQ(BrannicGames::Firebase::RoutineHost::Instance(), host1);
  // The id is read before the object is destroyed. Ids are compared at the end because a new
  // object may be given the old one's address.
  const int firstId = host1->GetInstanceID();
  Engine::Object::Destroy(&host1->gameObject());
  // The destruction needs a frame to take effect before Instance is asked again.
  host.StepFrame();
  auto* host2 = BrannicGames::Firebase::RoutineHost::Instance();
  ASSERT_NE(host2, nullptr);
  EXPECT_FALSE(host2->IsDestroyed());
  EXPECT_NE(host2->GetInstanceID(), firstId);
}

}  // namespace
