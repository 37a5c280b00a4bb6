/*
 * Checks two layers that a remote record passes through: RecordFields, which converts one JSON
 * value with range and type checks, and RemoteRecordProblems, which lists what is wrong with a
 * whole record. The first test probes the limits of the conversions; the second parses shipped
 * defaults into their record types and expects an empty list of problems.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include <nlohmann/json.hpp>

#include "economy/gacha/pity/PityCountersRemoteConfig.hpp"
#include "economy/gacha/unit_card/GachaRemoteConfigs.hpp"
#include "economy/player_level/PlayerLevelConfigs.hpp"
#include "services/remote_config/ConfigDefaults.hpp"
#include "services/remote_config/RecordFields.hpp"
#include "stages/cards/CardProgressionRemoteConfig.hpp"
#include "tests/support/EngineHost.hpp"

using BrannicGames::Firebase::ConfigDefaults;
using BrannicGames::Firebase::RecordFieldError;

TEST(RecordFields, WholeNumbersAndNumbersAreCheckedBeforeTheyAreConverted) {
  namespace Fields = BrannicGames::Firebase::RecordFields;
  using nlohmann::json;
  EXPECT_EQ(Fields::WholeNumber<int32_t>(json::parse("2147483647"), "f"), 2147483647);
  EXPECT_EQ(Fields::WholeNumber<int32_t>(json::parse("-2147483648"), "f"), INT32_MIN);
  // A fraction part of zero still counts as whole.
  EXPECT_EQ(Fields::WholeNumber<int32_t>(json::parse("7.0"), "f"), 7);
  EXPECT_EQ(Fields::WholeNumber<int64_t>(json::parse("-9223372036854775808"), "f"), INT64_MIN);
  // Both neighbours of the int32 range, values beyond 64 bits, a fraction and non-numbers must all
  // throw; a string is refused even when it spells a number, as "7" does.
  for (const char* text : {"2147483648", "-2147483649", "1e30", "-1e30", "9223372036854775808", "18446744073709551615",
                           "9.3e18", "0.5", "\"7\"", "true", "null", "[1]"}) {
    EXPECT_THROW(Fields::WholeNumber<int32_t>(json::parse(text), "f"), RecordFieldError) << text;
  }
  EXPECT_THROW(Fields::WholeNumber<int64_t>(json::parse("9223372036854775808"), "f"), RecordFieldError);
  EXPECT_THROW(Fields::WholeNumber<int64_t>(json::parse("9.3e18"), "f"), RecordFieldError);
  // The optional bounds narrow the type's range: 5 fits an int32 but lies below 6.
  EXPECT_THROW(Fields::WholeNumber<int32_t>(json::parse("5"), "f", 6, 9), RecordFieldError);
  // 1e39 fits a double but exceeds the largest float, about 3.4e38.
  EXPECT_THROW(Fields::Float(json::parse("1e39"), "f"), RecordFieldError);
  EXPECT_THROW(Fields::Number(json::parse("-0.5"), "f", 0.0), RecordFieldError);
  EXPECT_DOUBLE_EQ(Fields::Number(json::parse("1.7e308"), "f"), 1.7e308);
}

// The shipped defaults pass every record's own checks, so they can always stand in.
TEST(RemoteRecordChecks, TheShippedDefaultsPassThem) {
  Vantorel::Testing::EngineHost host;
  ConfigDefaults::ResetForTests();
  // at throws for a key without a shipped default, so a missing one fails the test.
  auto defaultOf = [](const char* key) { return nlohmann::json::parse(ConfigDefaults::GetDefaultValues().at(key)); };
  EXPECT_TRUE(RemoteRecordProblems(defaultOf("PlayerLevelConfigs").get<Mvp::PlayerLevel::PlayerLevelConfigs>()).empty());
  EXPECT_TRUE(RemoteRecordProblems(
                  defaultOf("PityCounters").get<BrannicGames::Gacha::PitySystem::PityCountersRemoteConfig>())
                  .empty());
  EXPECT_TRUE(RemoteRecordProblems(defaultOf("GachaRemoteConfig").get<Meta::Gacha::GachaRemoteConfigs>()).empty());
  EXPECT_TRUE(RemoteRecordProblems(defaultOf("CardProgression").get<Vantorel::CardProgressionRemoteConfig>()).empty());
  ConfigDefaults::ResetForTests();
}
