/*
 * Follows a start-up of the remote configuration from the fetch to the values that readers get,
 * against a local server that can answer, fail or hold its answer. Completion comes from the fetch
 * or from the 10 second time-out, whichever is first, and validates what has arrived by then; a
 * single bad key puts every key back on its default. Most tests compare the exact log lines,
 * because their order shows which part ran when. Frames are stepped by hand with kFrame, so the
 * time-out falls on a known frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/DeviceClock.hpp"
#include "platform/net/ManualDeviceClock.hpp"
#include "platform/sdk/firebase/FirebaseAnalyticsSdk.hpp"
#include "platform/storage/Preferences.hpp"
#include "services/analytics/AppAnalytics.hpp"
#include "services/remote_config/ConfigDefaults.hpp"
#include "tests/services/remote_config/RemoteConfigFixture.hpp"
#include "tests/services/remote_config/TestRecords.hpp"
#include "tests/support/analytics/RecordingAnalyticsSystem.hpp"

using BrannicGames::Firebase::ConfigDefaults;
using Vantorel::Testing::RemoteConfigFixture;
using Vantorel::Testing::TestGachaConfigs;
using Vantorel::Testing::TestPityCounters;
using Vantorel::Testing::TestPityCountersWithExtra;
using Vantorel::Testing::ValidRemoteAnswer;

namespace {

using Lines = std::vector<std::string>;

// at() throws for a key that has no default, so a mistyped key fails the test instead of comparing
// with an empty text.
std::string DefaultOf(const std::string& key) { return ConfigDefaults::GetDefaultValues().at(key); }

}  // namespace

TEST_F(RemoteConfigFixture, AValidFetchOverridesTheDefaultsAndTheLaterTimeOutWritesNothing) {
  server.Answer(200, ValidRemoteAnswer());
  MakeRemoteOnServer();
  // Stays empty if the event is never raised, so the comparison below also proves that it was.
  std::optional<std::thread::id> finishedOn;
  remote->FinishedInitialization().Add([&finishedOn] { finishedOn = std::this_thread::get_id(); });
  StartInitialize();
  ASSERT_TRUE(initialize.IsCompletedSuccessfully()) << "the fetch request is under way; Initialize does not wait for it";
  // An expiration of zero lets no cached answer count as fresh, so the fetch has to ask the
  // server.
  EXPECT_EQ(service->LastCacheExpiration().count(), 0);
  FinishFetch();
  ASSERT_TRUE(IsInitialized());
  EXPECT_EQ(finishedOn, std::this_thread::get_id()) << "the fetch ends on a worker; completion runs on the main thread";

  // The back-end's four lines come first, then completion, validation and the experiments. Only
  // experiment_2 differs from its default of 0, which shows that the fetched value was used.
  EXPECT_EQ(RemoteConfigLines(), (Lines{"Fetch completed successfully.", "Applying fetched data ...",
                                        "Remote data is available now.", "Executing OnCompleteFetch",
                                        "Fetch Completed. Timeout: False.", "RemoteConfig have passed validation",
                                        "Initialized: True", "Set property experiment_1 to 0",
                                        "Set property experiment_2 to 1", "Set property experiment_3 to 0",
                                        "Set property experiment_4 to 0"}));
  log->Clear();
  // The typed read parses the text held for the key into the record, so these checks cover the
  // nested members and the fallback for an absent one.
  std::optional<TestGachaConfigs> gacha = remote->GetValue<TestGachaConfigs>("GachaRemoteConfig");
  ASSERT_TRUE(gacha.has_value());
  const auto& standard = gacha->GachaNameToConfigDict.at("Standard");
  EXPECT_FLOAT_EQ(standard.MultipleOpenHcDiscountPercentage, 0.25f);
  EXPECT_EQ(standard.DefaultGachaPrice.Name, "StandardGachaToken");
  EXPECT_EQ(standard.DefaultGachaPrice.Amount, 2);
  EXPECT_EQ(standard.NotInTheJson, 7) << "a member the text lacks keeps the field's default";
  std::optional<TestPityCounters> pity = remote->GetValue<TestPityCounters>("PityCounters");
  ASSERT_TRUE(pity.has_value());
  ASSERT_EQ(pity->PityCountersRemoteData.size(), 1u);
  EXPECT_EQ(pity->PityCountersRemoteData[0].PityCounterId, "Epic");
  EXPECT_EQ(pity->PityCountersRemoteData[0].ForceDropThreshold, 30);
  // Not delivered: the built-in default, through the service, without a line.
  EXPECT_EQ(remote->GetValue("PlayerLevelConfigs"), DefaultOf("PlayerLevelConfigs"));
  // The log was cleared before the reads, so this shows that neither delivered nor missing keys
  // write a line.
  EXPECT_EQ(RemoteConfigLines(), Lines{});

  // The condition is never true, so all 90 frames run and -1 comes back. At 125 ms each that is
  // 11250 ms, well past the time-out at 10000 ms.
  int frames = host.StepUntil([] { return false; }, 90, kFrame);
  EXPECT_EQ(frames, -1);
  EXPECT_EQ(RemoteConfigLines(), Lines{}) << "the time-out comes after completion and changes nothing";
  // Four entries and no more: a second completion would have set the properties again.
  EXPECT_EQ(Engine::Sdk::FirebaseAnalyticsSdk::UserPropertiesSet(),
            (std::vector<std::pair<std::string, std::string>>{
                {"experiment_1", "0"}, {"experiment_2", "1"}, {"experiment_3", "0"}, {"experiment_4", "0"}}));
}

TEST_F(RemoteConfigFixture, OneKeyFailingItsSchemaSendsEveryKeyToItsDefault) {
  // Only ForceDropThreshold is wrong, a text where the schema wants an integer. The gacha record
  // is valid and differs from the default, so that its loss can be seen.
  server.Answer(200, R"({
    "GachaRemoteConfig": {"GachaNameToConfigDict": {"Standard": {"MultipleOpenHcDiscountPercentage": 0.25,
      "DefaultGachaPrice": {"Name": "StandardGachaToken", "Amount": 2},
      "AlternativeGachaPrice": {"Name": "HardCurrency", "Amount": 150}}}},
    "PityCounters": {"PityCountersRemoteData": [{"PityCounterId": "Epic", "ForceDropThreshold": "thirty"}]},
    "experiment_2": 3
  })");
  MakeRemoteOnServer();
  StartInitialize();
  FinishFetch();
  ASSERT_TRUE(IsInitialized());

  // The path names the key, then each member down to the fault; the 0 is the index in the array.
  const std::string warning =
      "RemoteConfig Rejected with message:Remote value [PityCounters] rejected:\n"
      "#/PityCounters/PityCountersRemoteData/0/ForceDropThreshold: expected integer, found string\n";
  EXPECT_EQ(log->Messages(Engine::LogType::Warning), Lines{"[RemoteConfig]" + warning});
  Lines lines = RemoteConfigLines();
  // Guards the iterator range below, which would run past the end of a shorter list.
  ASSERT_GE(lines.size(), 8u);
  // The first four lines are the back-end's, the same as in a valid fetch, so the slice starts at
  // completion.
  EXPECT_EQ(Lines(lines.begin() + 4, lines.begin() + 8),
            (Lines{"Fetch Completed. Timeout: False.", warning, "RemoteConfig have been rejected, using default only",
                   "Initialized: True"}));
  EXPECT_EQ(remote->GetValue("GachaRemoteConfig"), DefaultOf("GachaRemoteConfig")) << "valid keys go back too";
  EXPECT_EQ(remote->GetValue("PityCounters"), DefaultOf("PityCounters"));
  // Experiments are set from what the service holds, whatever the validation gave.
  EXPECT_EQ(CountLine("Set property experiment_2 to 3"), 1u);
}

TEST_F(RemoteConfigFixture, AServerThatNeverAnswersEndsAtTheTimeOutAndALaterAnswerChangesNothing) {
  server.Answer(200, ValidRemoteAnswer());
  // Held before the start, so the request goes out but no answer can come back until Release().
  server.Hold();
  MakeRemoteOnServer();
  StartInitialize();
  ASSERT_TRUE(initialize.IsCompletedSuccessfully());
  // 79 frames of 125 ms make 9875 ms, one frame short of the limit; the next frame reaches 10000
  // ms.
  host.StepFrames(79, kFrame);
  EXPECT_FALSE(IsInitialized()) << "9875 ms";
  host.StepFrame(kFrame);
  ASSERT_TRUE(IsInitialized()) << "10000 ms of the real clock";
  // No line of the back-end appears, since its fetch is still open. With nothing delivered all
  // four experiments are set to 0.
  EXPECT_EQ(RemoteConfigLines(), (Lines{"Fetch Completed. Timeout: True.", "[RemoteConfig] Timeout, move on.",
                                        "RemoteConfig have passed validation", "Initialized: True",
                                        "Set property experiment_1 to 0", "Set property experiment_2 to 0",
                                        "Set property experiment_3 to 0", "Set property experiment_4 to 0"}));
  // The tag stands twice because the message carries one of its own; RemoteConfigLines() leaves
  // out only the first.
  EXPECT_EQ(log->Messages(Engine::LogType::Warning), Lines{"[RemoteConfig][RemoteConfig] Timeout, move on."});

  log->Clear();
  server.Release();
  FinishFetch();
  host.StepFrames(2, kFrame);
  // The late answer gets as far as the service, but no second completion, validation or property
  // line follows.
  EXPECT_EQ(RemoteConfigLines(), (Lines{"Fetch completed successfully.", "Applying fetched data ...",
                                        "Remote data is available now.", "Executing OnCompleteFetch"}));
  // Activated after completion: never validated, so never used.
  EXPECT_EQ(remote->GetValue("GachaRemoteConfig"), DefaultOf("GachaRemoteConfig"));
  // Still the default, although the service has by now activated an answer in which experiment_2
  // is 1.
  EXPECT_EQ(remote->GetRemoteValue("experiment_2"), "0");
}

TEST_F(RemoteConfigFixture, AReadBeforeCompletionLocksTheDefaultsForTheRun) {
  server.Answer(200, ValidRemoteAnswer());
  MakeRemoteOnServer();
  StartInitialize();
  ASSERT_FALSE(IsInitialized());
  // Reading this early is what locks the defaults; the fetch itself goes on as usual.
  std::optional<TestPityCounters> early = remote->GetValue<TestPityCounters>("PityCounters");
  ASSERT_TRUE(early.has_value());
  EXPECT_TRUE(early->PityCountersRemoteData.empty()) << "the built-in default";
  // One typed read goes through three checked steps, and each of them logs the same error.
  EXPECT_EQ(log->Messages(Engine::LogType::Error),
            Lines(3, BrannicGames::Firebase::RemoteConfig::EARLY_READ_ERROR))
      << "the typed read, the text read and the default look-up";

  FinishFetch();
  ASSERT_TRUE(IsInitialized());
  // The fetched data is valid and passes, so the defaults read below are due to the early read and
  // not to a rejection.
  EXPECT_EQ(CountLine("RemoteConfig have passed validation"), 1u);
  log->Clear();
  EXPECT_EQ(remote->GetValue("GachaRemoteConfig"), DefaultOf("GachaRemoteConfig"));
  EXPECT_EQ(remote->GetValue("PityCounters"), DefaultOf("PityCounters"));
  EXPECT_EQ(log->Count(Engine::LogType::Error), 0u) << "reads after completion are valid";
}

TEST_F(RemoteConfigFixture, WithoutAUrlTheFetchFailsAtOnceAndStartUpDoesNotWait) {
  // Without a URL the fetch ends inside the Initialize call, which is why no frame is stepped and
  // FinishFetch() is not needed.
  MakeRemote("");
  StartInitialize();
  ASSERT_TRUE(initialize.IsCompletedSuccessfully());
  ASSERT_TRUE(IsInitialized()) << "no frame, no time-out";
  Lines lines = RemoteConfigLines();
  ASSERT_GE(lines.size(), 3u);
  // An immediate failure counts as the fetch completing, so the line says "Timeout: False".
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
            (Lines{"Fetch encountered an error: No remote configuration URL is set on this machine.",
                   "Executing OnCompleteFetch", "Fetch Completed. Timeout: False."}));
  EXPECT_EQ(remote->GetValue("PityCounters"), DefaultOf("PityCounters"));
  EXPECT_EQ(server.Requests(), 0);
}

TEST_F(RemoteConfigFixture, AFailedOrThrottledFetchActivatesNothingAndStillCompletesAtOnce) {
  // A status and the lines the back-end writes for it, up to the point where completion takes
  // over.
  struct Case {
    int status;
    Lines backEndLines;
  };
  // The two failures take different paths. A 500 ends the fetch with an error, while a 429 ends it
  // successfully and is only found out as throttled when the data is to be applied.
  const std::vector<Case> cases = {
      {500,
       {"Fetch encountered an error: The remote configuration could not be fetched.",
        "Inner exception Message: HTTP/1.1 500 Internal Server Error. Stack trace: . Help link ",
        "Executing OnCompleteFetch"}},
      {429,
       {"Fetch completed successfully.", "Applying fetched data ...", "Fetch failed. Failure reason: Throttled",
        "Executing OnCompleteFetch"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.status);
    log->Clear();
    // The defaults are reached through static calls and so outlive each round's remote
    // configuration; they are reset to let every round start alike.
    ConfigDefaults::ResetForTests();
    // The body is valid in both rounds, so only the status can keep it from being used.
    server.Answer(each.status, ValidRemoteAnswer());
    MakeRemoteOnServer();
    StartInitialize();
    FinishFetch();
    ASSERT_TRUE(IsInitialized());
    Lines lines = RemoteConfigLines();
    // One more than the back-end's lines, because the line right after them is read by index
    // below.
    ASSERT_GE(lines.size(), each.backEndLines.size() + 1);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(each.backEndLines.size())), each.backEndLines);
    EXPECT_EQ(lines[each.backEndLines.size()], "Fetch Completed. Timeout: False.");
    EXPECT_EQ(remote->GetValue("GachaRemoteConfig"), DefaultOf("GachaRemoteConfig"));
    remote.reset();
  }
}

// On a first launch app analytics has not run yet, so nothing else can store the creation date
// before the fetch: the back-end stores it itself and goes on at once, in the same frame. A later
// launch keeps the stored first-run date.
TEST_F(RemoteConfigFixture, TheCreationDateExistsBeforeTheFetchWithoutWaitingOnEveryLaunch) {
  // 2026-03-05 07:08:09 UTC.
  Engine::ManualDeviceClock deviceClock{1772694489};
  // The clock is declared first and so destroyed last, which keeps it alive for as long as it is
  // installed.
  Engine::ScopedDeviceClock scopedClock(deviceClock);
  struct Launch {
    const char* name;
    // Empty means that the key is deleted before the launch.
    std::optional<std::string> stored;
    std::string expected;
  };
  // The stored date of the later launch differs from the clock's day, 20260305, so overwriting it
  // would show.
  const std::vector<Launch> launches = {
      {"first launch", std::nullopt, "20260305"},
      {"later launch", "20261229", "20261229"},
  };
  for (const Launch& launch : launches) {
    SCOPED_TRACE(launch.name);
    if (launch.stored) {
      Engine::Preferences::SetString("qv_creation_date", *launch.stored);
    } else {
      Engine::Preferences::DeleteKey("qv_creation_date");
    }
    // The server counts requests over both launches, so each one is measured from here.
    const int requestsBefore = server.Requests();
    server.Answer(200, ValidRemoteAnswer());
    MakeRemoteOnServer();
    StartInitialize();
    ASSERT_TRUE(initialize.IsCompletedSuccessfully()) << "no frame has passed: nothing waits for the date";
    // Read before FinishFetch(), with no frame stepped: the date is written within the Initialize
    // call.
    EXPECT_EQ(Engine::Preferences::GetString("qv_creation_date"), launch.expected);
    FinishFetch();
    EXPECT_TRUE(IsInitialized());
    EXPECT_EQ(server.Requests(), requestsBefore + 1);
    EXPECT_EQ(CountLine("Remote data is available now."), 1u);
    EXPECT_EQ(CountLine("Fetch Completed. Timeout: False."), 1u);
    remote.reset();
    log->Clear();
  }
}

// The start-up order of a first launch: the remote configuration, then app analytics. Analytics
// reports the date the back-end stored (the day of the first launch), and stores nothing new.
TEST_F(RemoteConfigFixture, AppAnalyticsAfterAFirstLaunchsFetchReportsTheDateStoredForIt) {
  // The same instant as in the test above, so the day to report is 20260305.
  Engine::ManualDeviceClock deviceClock{1772694489};
  Engine::ScopedDeviceClock scopedClock(deviceClock);
  // A missing date is what makes this a first launch for the back-end.
  Engine::Preferences::DeleteKey("qv_creation_date");
  server.Answer(200, ValidRemoteAnswer());
  MakeRemoteOnServer();
  StartInitialize();
  ASSERT_TRUE(initialize.IsCompletedSuccessfully());
  FinishFetch();
  ASSERT_TRUE(IsInitialized());

  // Analytics is created only after the fetch is complete, so it meets a creation date that it did
  // not store itself.
  auto recorder = std::make_shared<Vantorel::Testing::RecordingAnalyticsSystem>();
  BrannicGames::Analytics::AppAnalytics app(logger);
  app.AddAnalyticsSystem({recorder});
  app.Init();
  const auto properties = recorder->Calls("SetUserProperty");
  ASSERT_EQ(properties.size(), 1u);
  EXPECT_EQ(properties[0].Describe(), "SetUserProperty(creation_date, 20260305)");
  // The install event must still go out: the date already being there may not make analytics take
  // this for a later run.
  EXPECT_EQ(recorder->EventNames(), std::vector<std::string>{"qv_install"}) << "still the first run for analytics";
  // Reads the preferences from disk again, so the check does not merely see the value held in
  // memory.
  Engine::Preferences::Reload();
  EXPECT_EQ(Engine::Preferences::GetString("qv_creation_date"), "20260305") << "as stored on disk";
}

TEST_F(RemoteConfigFixture, AValidRemoteValueThatDoesNotFitItsRecordReadsTheDefaultWithAnError) {
  // The schema does not describe "Extra", so the answer passes; the reader's record wants a number.
  server.Answer(200, R"({"PityCounters": {"PityCountersRemoteData": [
    {"PityCounterId": "Epic", "ForceDropThreshold": 30, "Extra": "text"}]}})");
  MakeRemoteOnServer();
  StartInitialize();
  FinishFetch();
  ASSERT_TRUE(IsInitialized());
  // Drops the start-up lines, so the single error counted below comes from the read.
  log->Clear();

  // Validation has passed, so the remote text is tried first; "Extra" does not convert to a
  // number, and the read falls back to the default of this key alone.
  std::optional<TestPityCountersWithExtra> pity = remote->GetValue<TestPityCountersWithExtra>("PityCounters");
  ASSERT_TRUE(pity.has_value()) << "the reader gets the built-in default instead of an exception";
  EXPECT_TRUE(pity->PityCountersRemoteData.empty()) << "the shipped default has no counters";
  const auto errors = log->Messages(Engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  // rfind from position 0 can match only at the very start, so a result of 0 means "begins with".
  // The reason after the prefix is left open, since its wording comes from the parser.
  EXPECT_EQ(errors[0].rfind("[RemoteConfig][RemoteConfig] PityCounters remote value does not fit its record, using the "
                            "default: ",
                            0),
            0u)
      << errors[0];
}
