/*
 * Feeds one broken answer after another through a full start-up and checks that it still completes
 * on the built-in defaults. An answer can fail at two stages: the service refuses the body, so
 * only the defaults are validated, or the body arrives and its schema rejects it. The log lines
 * tell the two apart, while the values read afterwards must be the same.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/remote_config/ConfigDefaults.hpp"
#include "tests/services/remote_config/RemoteConfigFixture.hpp"
#include "tests/services/remote_config/TestRecords.hpp"

using BrannicGames::Firebase::ConfigDefaults;
using Vantorel::Testing::RemoteConfigFixture;
using Vantorel::Testing::TestPityCounters;

namespace {

// Nested(2) gives {"PityCounters": [[]]}: valid JSON whose only fault is its depth, or the array
// where the schema wants an object.
std::string Nested(int depth) {
  return R"({"PityCounters": )" + std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']') + "}";
}

struct Malformed {
  const char* name;
  std::string body;
  // The answer is refused whole by the service (else it arrives and fails its schema).
  bool refusedByService;
};

}  // namespace

// Outside input of every broken shape: each is rejected whole, the defaults stay in force, and
// nothing crashes.
TEST_F(RemoteConfigFixture, MalformedAnswersAreRejectedAndTheDefaultsKept) {
  // The two Nested cases stand on either side of the service's depth limit: 80 brackets are
  // refused unread, while 40 are parsed and fail the schema.
  const std::vector<Malformed> cases = {
      {"not JSON", "this is not json", true},
      {"cut short", R"({"PityCounters": {"PityCountersRemoteData": [)", true},
      {"empty", "", true},
      {"not an object", "[1, 2, 3]", true},
      {"a string", R"("PityCounters")", true},
      {"bad UTF-8", "{\"PityCounters\": \"\xff\xfe\"}", true},
      {"too deep", Nested(80), true},
      {"huge", R"({"PityCounters": ")" + std::string(2 * 1024 * 1024, 'x') + R"("})", true},
      {"deep within the limit", Nested(40), false},
      {"wrong type", R"({"PityCounters": {"PityCountersRemoteData": "none"}})", false},
      {"wrong element", R"({"PityCounters": {"PityCountersRemoteData": [7]}})", false},
      {"missing member", R"({"PityCounters": {}})", false},
      {"a number for a record", R"({"GachaRemoteConfig": 12})", false},
      {"null for a record", R"({"PlayerLevelConfigs": null})", false},
      {"negative price", R"({"GachaRemoteConfig": {"GachaNameToConfigDict": {"Standard": {
         "DefaultGachaPrice": {"Name": "StandardGachaToken", "Amount": -1},
         "AlternativeGachaPrice": {"Name": "HardCurrency", "Amount": 100}}}}})", false},
      {"text for an experiment", R"({"experiment_3": "variant-b"})", false},
  };
  for (const Malformed& each : cases) {
    SCOPED_TRACE(each.name);
    // Each case builds its own remote configuration but shares the log, so without this the counts
    // below would add up over the cases.
    log->Clear();
    server.Answer(200, each.body);
    MakeRemoteOnServer();
    StartInitialize();
    FinishFetch();
    ASSERT_TRUE(IsInitialized());

    if (each.refusedByService) {
      EXPECT_EQ(CountLine("Remote data is available now."), 0u);
      EXPECT_EQ(log->Count(Engine::LogType::Error), 2u) << "the failure and its reason";
      // Validation still runs when nothing arrived, and the defaults have to pass it.
      EXPECT_EQ(CountLine("RemoteConfig have passed validation"), 1u) << "the defaults alone pass";
    } else {
      EXPECT_EQ(CountLine("RemoteConfig have been rejected, using default only"), 1u);
    }
    // Every key is read, not only the one the case breaks, since one bad value sends them all
    // back.
    for (const char* key : {"PityCounters", "GachaRemoteConfig", "PlayerLevelConfigs", "experiment_3"}) {
      EXPECT_EQ(remote->GetValue(key), ConfigDefaults::GetDefaultValues().at(key)) << key;
    }
    std::optional<TestPityCounters> pity = remote->GetValue<TestPityCounters>("PityCounters");
    ASSERT_TRUE(pity.has_value());
    EXPECT_TRUE(pity->PityCountersRemoteData.empty());
    remote.reset();
  }
}
