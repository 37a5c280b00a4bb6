/*
 * Runs an AnalyticsService against recording back-ends and checks three outlets: the calls each
 * back-end got, the notifications subscribers got, and the lines in the captured log. Events wait
 * in a queue until Initialize has started the back-ends, then go through limit checks, the
 * back-ends and the subscribers in that order, so most tests call Initialize before they send. The
 * other calls reach the back-ends at once and let their failures through to the caller, while a
 * failing event is logged and swallowed. Build kind, device clock and random state are shared by
 * the process, so tests that depend on them set them first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/Application.hpp"
#include "platform/net/DeviceClock.hpp"
#include "platform/net/ManualDeviceClock.hpp"
#include "platform/random/Random.hpp"
#include "services/analytics/AnalyticsService.hpp"
#include "tests/services/analytics/AnalyticsTestSupport.hpp"
#include "tests/support/analytics/RecordingAnalyticsSystem.hpp"

namespace {

using BrannicGames::Analytics::AdImpressionAnalyticsInfo;
using BrannicGames::Analytics::AnalyticsEventData;
using BrannicGames::Analytics::AnalyticsParameter;
using BrannicGames::Analytics::AnalyticsParameterList;
using BrannicGames::Analytics::AnalyticsService;
using BrannicGames::Analytics::EventAnalyticsInfo;
using BrannicGames::Analytics::PurchaseAnalyticsInfo;
using Engine::LogType;
using Vantorel::Testing::AnalyticsCallJournal;
using Vantorel::Testing::RecordingAnalyticsSystem;

// The log fixture is a base and not a member because bases are constructed first: the capture and
// the logger exist before the service that is built from them.
class AnalyticsServiceTest : public ::testing::Test, protected Vantorel::Testing::AnalyticsLogFixture {
 protected:
  // The override is static and would outlive the test that set it, so it is cleared after each
  // test, including tests that stop at a failed ASSERT.
  void TearDown() override { Engine::Application::OverrideDebugBuildForTests(std::nullopt); }

  // Recorders made here write to one journal, which puts calls to different back-ends into a
  // single sequence. That is what lets a test check the order between back-ends and not just
  // within one.
  std::shared_ptr<RecordingAnalyticsSystem> Recorder(const std::string& name) {
    return std::make_shared<RecordingAnalyticsSystem>(name, journal);
  }

  std::shared_ptr<AnalyticsCallJournal> journal = std::make_shared<AnalyticsCallJournal>();
  AnalyticsService service{logger};
};

TEST_F(AnalyticsServiceTest, EveryCallGoesToEveryBackEndInTheOrderTheyWereAddedAndTwiceToOneAddedTwice) {
  // LogPurchase forwards nothing from a development build, so without this the three LogPurchase
  // lines would depend on how the tests were compiled.
  Engine::Application::OverrideDebugBuildForTests(false);
  auto first = Recorder("first");
  auto second = Recorder("second");
  first->SetAnsweredUserId("platform-user");
  second->SetAnsweredUserId("custom-user");
  service.AddAnalyticsSystem({first, second});
  // The same object is added again in a second call. The service keeps both entries, so each call
  // below arrives as first, second, first.
  service.AddAnalyticsSystem({first});
  service.Initialize();

  service.SetScreen("HubScreen");
  service.SetUserProperty("current_chapter", "chapter_1");
  service.IncrementUserProperty("wins", 2);
  service.SendEvent("GachaOpened", AnalyticsParameterList{AnalyticsParameter("Name", "Standard")});
  service.LogPurchase("iap", Engine::Sdk::StoreProduct{"gems_10", 1.99, "EUR"}, true);
  service.LogAdImpression(0.25, "USD", "network", "unit", "placement");
  service.SetUserId("player-1");
  service.SetUserTrackingConsent(true);
  service.ApplicationPauseChanged(true);
  const std::vector<std::string> userIds = service.GetUserIds();

  // Eleven calls to three entries make 33 journal lines. LogPurchase's validity flag does not
  // appear, since it decides whether the purchase is forwarded and is not passed on.
  const std::vector<std::string> calls = {"Initialize()",
                                          "SetScreen(HubScreen)",
                                          "SetUserProperty(current_chapter, chapter_1)",
                                          "IncrementUserProperty(wins, 2)",
                                          "SendEvent(GachaOpened, Name=Standard)",
                                          "LogPurchase(iap, gems_10, 1.99, EUR)",
                                          "LogAdImpression(0.25, USD, network, unit, placement)",
                                          "SetUserId(player-1)",
                                          "SetUserTrackingConsent(true)",
                                          "ApplicationPauseChanged(true)",
                                          "GetUserId()"};
  std::vector<std::string> expected;
  for (const auto& call : calls) {
    // The system loop is the inner one: a call must reach all three entries before the next call
    // reaches the first of them.
    for (const char* system : {"first", "second", "first"}) expected.push_back(std::string(system) + ":" + call);
  }
  EXPECT_EQ(journal->Lines(), expected);
  // One answer per entry, so the back-end added twice gives its id twice.
  EXPECT_EQ(userIds, (std::vector<std::string>{"platform-user", "custom-user", "platform-user"}));
  // Of all these calls only the screen and the event leave a line at this level; the others are
  // silent.
  EXPECT_EQ(AnalyticsLines(LogType::Log),
            (std::vector<std::string>{"SetScreen :: HubScreen", "[GachaOpened:\n    Name=Standard]"}));
}

// The usable recorder stands before the null on purpose: a service that added entries while
// checking them would already have kept it when the exception is thrown.
TEST_F(AnalyticsServiceTest, AddingANullBackEndFailsAndAddsNoneOfTheList) {
  auto recorder = Recorder("recorder");
  EXPECT_THROW(service.AddAnalyticsSystem({recorder, nullptr}), std::invalid_argument);
  // Both calls would show up in the journal if the recorder had been kept. Starting with no
  // back-ends is allowed, so an empty journal is the whole proof.
  service.Initialize();
  service.SetScreen("HubScreen");
  EXPECT_TRUE(journal->Lines().empty());
}

TEST_F(AnalyticsServiceTest, EventsBeforeInitializeWaitAndGoOutInOrderBeforeAnyLaterEvent) {
  auto recorder = Recorder("recorder");
  service.AddAnalyticsSystem({recorder});
  std::vector<std::string> notified;
  // Subscribed before the first event is sent, so a notification given at queueing time would be
  // caught by the empty check further down.
  service.OnLogEvent().Add([&](const EventAnalyticsInfo& info) { notified.push_back(info.EventName); });

  // Held in a variable so that its identity, not just its contents, can be compared at the end.
  auto firstParameters = std::make_shared<AnalyticsParameterList>(AnalyticsParameterList{AnalyticsParameter("a", "x")});
  // The two overloads, name with list and ready-made event data, must share one queue, or the
  // order between them could be lost.
  service.SendEvent("first", firstParameters);
  service.SendEvent(AnalyticsEventData("second", AnalyticsParameterList{}));
  // Everything but events goes straight to the back-ends.
  service.SetUserProperty("creation_date", "20260305");

  EXPECT_EQ(recorder->Lines(), (std::vector<std::string>{"SetUserProperty(creation_date, 20260305)"}));
  EXPECT_TRUE(notified.empty());
  EXPECT_EQ(AnalyticsLines(LogType::Log),
            (std::vector<std::string>{"Analytics 'first' was cached to be send after the analytics initialization.",
                                      "Analytics 'second' was cached to be send after the analytics initialization."}));

  // This second subscriber has to be in place before Initialize, because the queued events are
  // sent and notified inside that call.
  std::shared_ptr<AnalyticsParameterList> notifiedList;
  service.OnLogEvent().Add([&](const EventAnalyticsInfo& info) {
    if (info.EventName == "first") notifiedList = info.EventParameters;
  });
  // The queue is emptied before Initialize returns, which is why an event sent on the very next
  // line cannot overtake the waiting ones.
  service.Initialize();
  service.SendEvent("third", AnalyticsParameterList{});

  // The property stands ahead of Initialize() because it never waited; the back-end must therefore
  // accept such calls before it is started.
  EXPECT_EQ(recorder->Lines(), (std::vector<std::string>{"SetUserProperty(creation_date, 20260305)", "Initialize()",
                                                         "SendEvent(first, a=x)", "SendEvent(second)",
                                                         "SendEvent(third)"}));
  // Each queued event is notified once, when it is sent and not when it is queued.
  EXPECT_EQ(notified, (std::vector<std::string>{"first", "second", "third"}));
  // The queue held the caller's own list, and the notification hands that same list on.
  EXPECT_EQ(notifiedList, firstParameters);
}

TEST_F(AnalyticsServiceTest, AQueuedEventThatBreaksALimitIsDroppedAloneWhenTheQueueGoesOut) {
  auto recorder = Recorder("recorder");
  service.AddAnalyticsSystem({recorder});
  service.SendEvent("before", AnalyticsParameterList{});
  // 41 letters are one more than an event name may have. It sits between two valid events to show
  // that neither the one before nor the one after is lost with it.
  service.SendEvent(std::string(41, 'n'), AnalyticsParameterList{});
  service.SendEvent("after", AnalyticsParameterList{});
  // Not checked while it waits.
  EXPECT_TRUE(AnalyticsLines(LogType::Error).empty());

  service.Initialize();

  EXPECT_EQ(recorder->EventNames(), (std::vector<std::string>{"before", "after"}));
  // One line for one bad event: the check happens once, while the queue goes out, and does not
  // make Initialize fail.
  EXPECT_EQ(AnalyticsLines(LogType::Error),
            (std::vector<std::string>{std::string(AnalyticsService::EventNameIsLargerThanLimitErrorMessage)}));
}

TEST_F(AnalyticsServiceTest, InitializeWithoutBackEndsStillSendsTheQueue) {
  int notified = 0;
  service.OnLogEvent().Add([&](const EventAnalyticsInfo&) { ++notified; });
  service.SendEvent("queued", AnalyticsParameterList{});
  service.Initialize();
  EXPECT_TRUE(service.IsInitialized());
  EXPECT_EQ(notified, 1);
  // Only the last line is compared, because the notice that the event was cached comes before it
  // at the same level.
  EXPECT_EQ(AnalyticsLines(LogType::Log).back(), "[queued:]");
}

// A failed start must be repeatable. The service stays uninitialized, keeps what it had queued and
// goes on queueing, so a second Initialize can deliver everything.
TEST_F(AnalyticsServiceTest, ABackEndThatFailsToStartLeavesTheServiceWaitingWithItsQueue) {
  auto recorder = Recorder("recorder");
  service.AddAnalyticsSystem({recorder});
  service.SendEvent("queued", AnalyticsParameterList{});
  // From here the recorder throws std::runtime_error out of Initialize until StopFailing is
  // called.
  recorder->FailOn("Initialize");

  EXPECT_THROW(service.Initialize(), std::runtime_error);
  EXPECT_FALSE(service.IsInitialized());
  // Queued as well, since the service still counts as not started. Sent directly, it would reach a
  // back-end that never came up and would overtake "queued".
  service.SendEvent("later", AnalyticsParameterList{});
  EXPECT_TRUE(recorder->EventNames().empty());

  recorder->StopFailing();
  service.Initialize();
  // Both events arrive once and in their original order: the failed attempt neither used up the
  // queue nor sent part of it.
  EXPECT_EQ(recorder->EventNames(), (std::vector<std::string>{"queued", "later"}));
}

// One event at, and one just past, each limit. Lengths count 16-bit text units, so accented
// letters (two UTF-8 bytes, one unit) and emoji (four bytes, two units) are counted as the
// outside services count them.
struct LimitCase {
  // Shown by SCOPED_TRACE when a check fails, since the row could not be told from the line number
  // inside the loop.
  const char* label;
  std::string name;
  AnalyticsParameterList parameters;
  const char* error;  // null: the event passes
};

// Counts pieces, not bytes: 40 times a two-byte letter gives 80 bytes but 40 text units, which is
// exactly the name limit.
std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Gives p0=0, p1=1 and so on. Keys and values stay far below their own limits, so Parameters(26)
// can break only the limit on the number of parameters.
AnalyticsParameterList Parameters(int count) {
  AnalyticsParameterList list;
  for (int i = 0; i < count; ++i) list.emplace_back("p" + std::to_string(i), i);
  return list;
}

TEST_F(AnalyticsServiceTest, EachLimitPassesAtItsSizeAndFailsOnePastItWithItsMessageReachingNoBackEnd) {
  // Local copies, because the table below stores c_str() pointers into these four strings; they
  // have to outlive the loop over it.
  const std::string name = std::string(AnalyticsService::EventNameIsLargerThanLimitErrorMessage);
  const std::string count = std::string(AnalyticsService::NumberOfEventParametersIsAboveLimitErrorMessage);
  const std::string key = std::string(AnalyticsService::EventParameterNameIsLargerThanLimitErrorMessage);
  const std::string value = std::string(AnalyticsService::EventParameterValueIsLargerThanLimitErrorMessage);
  // The texts are pinned here once, as the cases compare against the same constants and would not
  // notice a changed wording.
  ASSERT_EQ(name, "QVAnalytics: Event name is larger than limit");
  ASSERT_EQ(count, "QVAnalytics: number of event parameters has passed the allowed limit");
  ASSERT_EQ(key, "QVAnalytics: Event parameter name is larger than limit");
  ASSERT_EQ(value, "QVAnalytics: Event parameter value is larger than limit");

  // The emoji rows tell the ways of counting apart. Twenty emoji and a letter are 20 x 2 + 1 = 41
  // units and fail, though they are only 21 characters; fifty emoji are 100 units and pass, though
  // they are 200 bytes. Rows that break two limits show by their message which check comes first.
  const LimitCase cases[] = {
      {"name of 40", std::string(40, 'n'), {}, nullptr},
      {"name of 41", std::string(41, 'n'), {}, name.c_str()},
      {"name of 40 accented letters", Repeat("\xC3\xA9", 40), {}, nullptr},
      {"name of 20 emoji and one letter", Repeat("\xF0\x9F\x98\x80", 20) + "n", {}, name.c_str()},
      {"25 parameters", "E", Parameters(25), nullptr},
      {"26 parameters", "E", Parameters(26), count.c_str()},
      {"key of 40", "E", {AnalyticsParameter(std::string(40, 'k'), "v")}, nullptr},
      {"key of 41", "E", {AnalyticsParameter(std::string(41, 'k'), "v")}, key.c_str()},
      {"value of 100", "E", {AnalyticsParameter("k", std::string(100, 'v'))}, nullptr},
      {"value of 101", "E", {AnalyticsParameter("k", std::string(101, 'v'))}, value.c_str()},
      {"value of 100 accented letters", "E", {AnalyticsParameter("k", Repeat("\xC3\xA9", 100))}, nullptr},
      {"value of 50 emoji", "E", {AnalyticsParameter("k", Repeat("\xF0\x9F\x98\x80", 50))}, nullptr},
      {"value of 50 emoji and one letter", "E", {AnalyticsParameter("k", Repeat("\xF0\x9F\x98\x80", 50) + "v")},
       value.c_str()},
      // The checks run name, count, then key and value of each parameter in order.
      {"long name and too many parameters", std::string(41, 'n'), Parameters(26), name.c_str()},
      {"long key before a long value", "E",
       {AnalyticsParameter("k", std::string(101, 'v')), AnalyticsParameter(std::string(41, 'k'), "v")}, value.c_str()},
      {"long key of the first parameter", "E",
       {AnalyticsParameter(std::string(41, 'k'), std::string(101, 'v'))}, key.c_str()},
  };
  for (const auto& limit : cases) {
    SCOPED_TRACE(limit.label);
    // A log capture of its own for each row, so that the error of one row cannot satisfy or spoil
    // the checks of the next.
    AnalyticsLogFixture fresh;
    auto first = std::make_shared<RecordingAnalyticsSystem>("first");
    auto second = std::make_shared<RecordingAnalyticsSystem>("second");
    // The service is also new for each row and is already started, so the event is checked during
    // SendEvent and does not wait in a queue.
    AnalyticsService checked(fresh.logger);
    checked.AddAnalyticsSystem({first, second});
    checked.Initialize();
    int notified = 0;
    checked.OnLogEvent().Add([&](const EventAnalyticsInfo&) { ++notified; });

    // Passing or not, the caller sees no exception; a refused event shows only in the log.
    EXPECT_NO_THROW(checked.SendEvent(limit.name, limit.parameters));

    if (limit.error == nullptr) {
      // Comparing with a list of one name also rules out a second delivery.
      EXPECT_EQ(first->EventNames(), std::vector<std::string>{limit.name});
      EXPECT_EQ(second->EventNames(), std::vector<std::string>{limit.name});
      EXPECT_EQ(notified, 1);
      EXPECT_TRUE(fresh.AnalyticsLines(LogType::Error).empty());
    } else {
      EXPECT_TRUE(first->EventNames().empty());
      EXPECT_TRUE(second->EventNames().empty());
      EXPECT_EQ(notified, 0);
      // Exactly one line, even where a row breaks two limits: checking stops at the first one
      // broken.
      EXPECT_EQ(fresh.AnalyticsLines(LogType::Error), std::vector<std::string>{limit.error});
      // The line that prints an event is not written for a refused one, so that log lists no event
      // that was held back.
      EXPECT_TRUE(fresh.AnalyticsLines(LogType::Log).empty());
    }
  }
}

TEST_F(AnalyticsServiceTest, TheEventLineListsEachParameterOnItsOwnLineWithoutATrailingComma) {
  // Needed even without back-ends: before it, the events would be queued and the log would hold
  // caching notices instead of the printed events.
  service.Initialize();
  service.SendEvent("E", AnalyticsParameterList{AnalyticsParameter("a", "x"), AnalyticsParameter("b", 2)});
  service.SendEvent("F", AnalyticsParameterList{});
  // Covers the values whose text is not obvious: an empty optional prints as null, true as 1, and
  // 0.5 without padding zeros.
  service.SendEvent("G", AnalyticsParameterList{AnalyticsParameter("missing", std::optional<std::string>()),
                                                AnalyticsParameter("flag", true), AnalyticsParameter("half", 0.5)});
  // A null list is no parameters.
  service.SendEvent("H", std::shared_ptr<AnalyticsParameterList>());

  EXPECT_EQ(AnalyticsLines(LogType::Log),
            (std::vector<std::string>{"[E:\n    a=x,\n    b=2]", "[F:]",
                                      "[G:\n    missing=null,\n    flag=1,\n    half=0.5]", "[H:]"}));
}

// Back-ends are served in order and the first failure ends the round for that event. Those before
// it keep the event, those after it never get it, and there is no retry.
TEST_F(AnalyticsServiceTest, AFailingBackEndDropsTheEventForTheRestAndTheCallerNeverSeesTheFailure) {
  auto first = Recorder("first");
  auto failing = Recorder("failing");
  auto last = Recorder("last");
  service.AddAnalyticsSystem({first, failing, last});
  service.Initialize();
  int notified = 0;
  service.OnLogEvent().Add([&](const EventAnalyticsInfo&) { ++notified; });
  failing->FailOn("SendEvent");

  // The failure goes to the log instead of the caller, so game code can send events without a try
  // block.
  EXPECT_NO_THROW(service.SendEvent("lost", AnalyticsParameterList{}));
  failing->StopFailing();
  service.SendEvent("next", AnalyticsParameterList{});

  EXPECT_EQ(first->EventNames(), (std::vector<std::string>{"lost", "next"}));
  // The recorder notes a call before it throws, so "lost" is listed here although this back-end
  // failed on it.
  EXPECT_EQ(failing->EventNames(), (std::vector<std::string>{"lost", "next"}));
  EXPECT_EQ(last->EventNames(), (std::vector<std::string>{"next"}));
  // Only "next" is notified. Subscribers come after the last back-end, so a failure among the
  // back-ends skips them too.
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(AnalyticsLines(LogType::Error), (std::vector<std::string>{"failing failed in SendEvent"}));
}

// The same rule one stage later: subscribers run in the order they were added and a throwing one
// ends the round, but by then the back-ends already have the event.
TEST_F(AnalyticsServiceTest, AFailingSubscriberStopsOnlyTheSubscribersAfterIt) {
  auto recorder = Recorder("recorder");
  service.AddAnalyticsSystem({recorder});
  service.Initialize();
  std::vector<std::string> reached;
  service.OnLogEvent().Add([&](const EventAnalyticsInfo&) { reached.push_back("before"); });
  service.OnLogEvent().Add([&](const EventAnalyticsInfo&) -> void { throw std::runtime_error("subscriber broke"); });
  service.OnLogEvent().Add([&](const EventAnalyticsInfo&) { reached.push_back("after"); });

  EXPECT_NO_THROW(service.SendEvent("E", AnalyticsParameterList{}));

  EXPECT_EQ(recorder->EventNames(), (std::vector<std::string>{"E"}));
  EXPECT_EQ(reached, (std::vector<std::string>{"before"}));
  // The exception's own text becomes the log line, just as with a failing back-end.
  EXPECT_EQ(AnalyticsLines(LogType::Error), (std::vector<std::string>{"subscriber broke"}));
}

// The counterpart to the event tests: nothing is caught here, so whoever calls these methods has
// to be ready for a back-end's exception.
TEST_F(AnalyticsServiceTest, CallsOtherThanEventsPassABackEndFailureToTheCaller) {
  // The failing back-end is added first, so the empty results of the second one show that the
  // exception ended the round at once.
  auto failing = Recorder("failing");
  auto last = Recorder("last");
  service.AddAnalyticsSystem({failing, last});
  service.Initialize();
  failing->FailOn("SetUserProperty");
  failing->FailOn("LogAdImpression");
  int impressions = 0;
  service.OnLogAdImpression().Add([&](const AdImpressionAnalyticsInfo&) { ++impressions; });

  EXPECT_THROW(service.SetUserProperty("p", "v"), std::runtime_error);
  EXPECT_THROW(service.LogAdImpression(1.0, "USD", "n", "u", "p"), std::runtime_error);

  EXPECT_TRUE(last->Calls("SetUserProperty").empty());
  EXPECT_TRUE(last->Calls("LogAdImpression").empty());
  // As with events, subscribers follow the back-ends, so an impression that failed on the way is
  // not announced.
  EXPECT_EQ(impressions, 0);
}

TEST_F(AnalyticsServiceTest, APurchaseIsReportedOnlyWhenValidAndNotFromADevelopmentBuild) {
  struct Case {
    const char* label;
    bool developmentBuild;
    bool isValid;
    bool reported;
  };
  // All four combinations of the two conditions; only a valid purchase in a release build gets
  // through.
  const Case cases[] = {{"valid, release build", false, true, true},
                        {"invalid, release build", false, false, false},
                        {"valid, development build", true, true, false},
                        {"invalid, development build", true, false, false}};
  for (const auto& purchase : cases) {
    SCOPED_TRACE(purchase.label);
    // Set again for every row, before the service is made. TearDown clears the value left by the
    // last row.
    Engine::Application::OverrideDebugBuildForTests(purchase.developmentBuild);
    auto recorder = std::make_shared<RecordingAnalyticsSystem>();
    AnalyticsService purchases(logger);
    purchases.AddAnalyticsSystem({recorder});
    purchases.Initialize();
    // Keeps copies, so the contents can be examined after the notification has returned.
    std::vector<PurchaseAnalyticsInfo> notified;
    purchases.OnLogPurchase().Add([&](const PurchaseAnalyticsInfo& info) { notified.push_back(info); });

    purchases.LogPurchase("iap_purchase", Engine::Sdk::StoreProduct{"gems_10", 4.99, "EUR"}, purchase.isValid);

    if (purchase.reported) {
      EXPECT_EQ(recorder->Lines(), (std::vector<std::string>{"Initialize()", "LogPurchase(iap_purchase, gems_10, 4.99, EUR)"}));
      ASSERT_EQ(notified.size(), 1u);
      EXPECT_EQ(notified[0].PurchaseEvent, "iap_purchase");
      EXPECT_EQ(notified[0].Product.storeSpecificId, "gems_10");
      EXPECT_TRUE(notified[0].IsValid);
    } else {
      // An unreported purchase is dropped for back-ends and subscribers alike. Initialize() is
      // still listed, which shows that the recorder was connected.
      EXPECT_EQ(recorder->Lines(), (std::vector<std::string>{"Initialize()"}));
      EXPECT_TRUE(notified.empty());
    }
  }
}

TEST_F(AnalyticsServiceTest, AnAdImpressionIsNotifiedWithItsFiveValuesAfterEveryBackEndHasIt) {
  auto recorder = Recorder("recorder");
  service.AddAnalyticsSystem({recorder});
  service.Initialize();
  std::vector<std::string> seenWhenNotified;
  AdImpressionAnalyticsInfo notified;
  // Takes a copy of the recorder's lines at the moment of the notification. Looking at them only
  // after the call could not show which of the two came first.
  service.OnLogAdImpression().Add([&](const AdImpressionAnalyticsInfo& info) {
    notified = info;
    seenWhenNotified = recorder->Lines();
  });

  service.LogAdImpression(0.015, "USD", "network", "unit-7", "rewarded");

  EXPECT_EQ(seenWhenNotified.back(), "LogAdImpression(0.015, USD, network, unit-7, rewarded)");
  // Exact comparison is fine for this double: the value is handed through without arithmetic, so
  // it is the same number as the literal in the call.
  EXPECT_EQ(notified.Value, 0.015);
  EXPECT_EQ(notified.CurrencyCode, "USD");
  EXPECT_EQ(notified.AdNetwork, "network");
  EXPECT_EQ(notified.UnitId, "unit-7");
  EXPECT_EQ(notified.PlacementId, "rewarded");
}

TEST_F(AnalyticsServiceTest, AUniqueStringIsTheRunIdentifierTheLocalDateTimeAndTenRandomCharacters) {
  // 2026-03-05 07:08:09 UTC, one hour behind the device's local time.
  Engine::ManualDeviceClock clock(1772694489);
  clock.SetLocalOffset(std::chrono::hours(1));
  // Makes the manual clock the device clock while this object lives, so it must come before the
  // strings are generated.
  Engine::ScopedDeviceClock scopedClock(clock);
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  // The expected tail is drawn here from the same generator, one draw per character over the 26 +
  // 26 + 10 = 62 characters of the alphabet. Seeding again afterwards lets the service repeat
  // those ten draws; any other draw in between would shift the result.
  Engine::Random::InitState(1234);
  std::string expectedRandom;
  for (int i = 0; i < 10; ++i) expectedRandom += alphabet[static_cast<size_t>(Engine::Random::Range(0, 62))];
  Engine::Random::InitState(1234);

  const std::string first = service.GenerateUniqueString();
  // Continues the random sequence where the first string stopped. With a fixed seed the difference
  // checked below is repeatable and not a matter of luck.
  const std::string second = service.GenerateUniqueString();

  // An ASSERT because the substr calls below rely on this length: 32 for the identifier, 19 for
  // the date and time, 10 for the tail.
  ASSERT_EQ(first.size(), 32u + 19u + 10u);
  const std::string runIdentifier = first.substr(0, 32);
  EXPECT_EQ(runIdentifier.find_first_not_of("0123456789abcdef"), std::string::npos);
  // The month comes first, and 07:08:09 UTC plus the one-hour offset gives 08:08:09.
  EXPECT_EQ(first.substr(32, 19), "03/05/2026 08:08:09");
  // The tail starts at 32 + 19 = 51.
  EXPECT_EQ(first.substr(51), expectedRandom);
  // The same run keeps its identifier; the random tail differs.
  EXPECT_EQ(second.substr(0, 51), first.substr(0, 51));
  EXPECT_NE(second.substr(51), first.substr(51));
  // A second service in the same process has the same identifier, so it belongs to the run and not
  // to the object.
  EXPECT_EQ(AnalyticsService(logger).GenerateUniqueString().substr(0, 32), runIdentifier);
}

}  // namespace
