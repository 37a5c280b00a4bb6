/*
 * Drives bad and good remote values through two lines of defence and checks what a read gives
 * afterwards. The RemoteRecords tests bypass the schemas: FetchedValues hands a raw text to the
 * typed GetValue, ReadAndDefault turns the record read and the shipped one into short strings, and
 * the collected misfits show why a value was refused. The RemoteConfigFixture test takes the whole
 * path instead, from the loopback server through the fetch and the schemas to a typed read. Both
 * tables pair an input with the complaint it must cause, so rewording a message means changing
 * them too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/gacha/pity/PityCountersRemoteConfig.hpp"
#include "economy/gacha/unit_card/GachaRemoteConfigs.hpp"
#include "economy/player_level/PlayerLevelConfigs.hpp"
#include "services/remote_config/ConfigDefaults.hpp"
#include "services/remote_config/IRemoteConfig.hpp"
#include "services/revenue/UserRevenueEventsConfig.hpp"
#include "stages/cards/CardProgressionRemoteConfig.hpp"
#include "stages/run/StageRewardsRemoteConfigs.hpp"
#include "tests/services/remote_config/RemoteConfigFixture.hpp"
#include "tests/support/EngineHost.hpp"

using BrannicGames::Firebase::ConfigDefaults;
using BrannicGames::Firebase::IRemoteConfig;
using BrannicGames::Gacha::PitySystem::PityCountersRemoteConfig;
using BrannicGames::UserRevenueAnalytics::UserRevenueEventsConfig;
using Meta::Gacha::GachaRemoteConfigs;
using Mvp::PlayerLevel::PlayerLevelConfigs;
using Vantorel::CardProgressionRemoteConfig;
using Vantorel::StageRewardsRemoteConfigs;
using Vantorel::Testing::RemoteConfigFixture;

namespace {

// Remote configuration whose values count as fetched and pass no schema, so that each record's
// own reading is what stands between a value and the game; the defaults are the shipped ones.
class FetchedValues final : public IRemoteConfig {
 public:
  std::map<std::string, std::string> fetched;
  std::vector<std::string> misfits;

  Engine::Event<>& FinishedInitialization() override { return finished; }
  Engine::Task<bool> Initialized() const override { return Engine::Tasks::FromResult(true); }
  // This overload alone would hide the base's GetValue template, so the using-declaration below
  // brings the template back.
  std::string GetValue(const std::string& key) override { return ResolveValue(key).text; }
  // The contains test keeps operator[] from inserting an empty entry for an absent key, which
  // ResolveValue would then find and pass off as fetched.
  std::string GetRemoteValue(const std::string& key) override { return fetched.contains(key) ? fetched[key] : ""; }
  std::string GetDefaultValue(const std::string& key) override { return ConfigDefaults::GetDefaultValues().at(key); }
  using IRemoteConfig::GetValue;

 protected:
  void ValidateInitialization() override {}
  // The flag tells fetched text (true) from shipped text (false). The lookup is by presence, so a
  // text fetched as empty still counts as fetched.
  ResolvedValue ResolveValue(const std::string& key) override {
    auto found = fetched.find(key);
    return found == fetched.end() ? ResolvedValue{GetDefaultValue(key), false} : ResolvedValue{found->second, true};
  }
  void ReportRecordMisfit(const std::string& key, const std::string& reason) override {
    misfits.push_back(key + ": " + reason);
  }

 private:
  Engine::Event<> finished;
};

// A short picture of a record, enough to tell the shipped default from a remote value.
std::string Picture(const PlayerLevelConfigs& r) {
  return std::to_string(r.Configs.size()) + " levels, first " + std::to_string(r.Configs.at(0).TargetExp);
}
std::string Picture(const CardProgressionRemoteConfig& r) {
  return std::to_string(r.LevelConfigs.size()) + " levels, " + std::to_string(r.RankConfigs.size()) + " ranks, first cost " +
         std::to_string(r.LevelConfigs.at(0).UpgradeSCCost);
}
std::string Picture(const PityCountersRemoteConfig& r) { return std::to_string(r.PityCountersRemoteData.size()) + " counters"; }
std::string Picture(const StageRewardsRemoteConfigs& r) {
  return std::to_string(r.StageIdToRewardPackConfigsDict.size()) + " stages";
}
std::string Picture(const UserRevenueEventsConfig& r) { return r.ToString(); }
std::string Picture(const GachaRemoteConfigs& r) {
  const auto& box = r.GachaNameToConfigDict.at("Standard");
  // The amount prints with six decimals, so a price of 1 reads "StandardGachaToken 1.000000".
  return box.DefaultGachaPrice.Name() + " " + std::to_string(box.DefaultGachaPrice.Amount());
}

// What a read of the key gives, and what its shipped default gives.
template <class T>
std::pair<std::string, std::string> ReadAndDefault(FetchedValues& remote, const std::string& key) {
  // The typed read goes through the record's checks, while the second picture is parsed straight
  // from the shipped text. With no record the two strings differ, so a comparison for equality
  // fails rather than passing on two blanks.
  std::optional<T> read = remote.GetValue<T>(key);
  if (!read) return {"no record", ""};
  return {Picture(*read), Picture(nlohmann::json::parse(remote.GetDefaultValue(key)).get<T>())};
}

// One row of the table: the trace label, the key, the JSON text put under it and the reader for
// the record type that belongs to that key.
struct Misfit {
  const char* what;
  const char* key;
  std::string text;
  std::function<std::pair<std::string, std::string>(FetchedValues&, const std::string&)> read;
  // The start of the record's complaint, after "<key>: ".
  std::string complaint;
};

// Each pointer fixes the record type, so readers for different types share one signature and fit
// in Misfit::read. Nothing ties a key to its reader; a row must pair them correctly, PityCounters
// with kPity for example.
const auto kLevels = &ReadAndDefault<PlayerLevelConfigs>;
const auto kCards = &ReadAndDefault<CardProgressionRemoteConfig>;
const auto kPity = &ReadAndDefault<PityCountersRemoteConfig>;
const auto kStages = &ReadAndDefault<StageRewardsRemoteConfigs>;
const auto kRanges = &ReadAndDefault<UserRevenueEventsConfig>;
const auto kGacha = &ReadAndDefault<GachaRemoteConfigs>;

// Both prices are passed as whole JSON objects and spliced in unquoted; the discount stays at 0.1,
// inside its 0.0 to 1.0 range, so only the prices can be at fault.
std::string Box(const std::string& defaultPrice, const std::string& alternativePrice) {
  return R"({"GachaNameToConfigDict": {"Standard": {"MultipleOpenHcDiscountPercentage": 0.1, "DefaultGachaPrice": )" +
         defaultPrice + R"(, "AlternativeGachaPrice": )" + alternativePrice + "}}}";
}

// The amount is text, not a number, so that "1.7e308" or "-3" reaches the parser exactly as
// written. The rest of the pack stays the same, leaving the amount as the one thing to refuse.
std::string StageReward(const std::string& amount) {
  return R"({"RoomCompletionRewardPercentages": [1], "StageIdToRewardPackConfigsDict": {"S": {"RecurringStageReward":
    {"Id": "r", "CreditsToAdd": [{"Name": "SoftCurrency", "Amount": )" +
         amount + "}]}}}}";
}

class RemoteRecords : public ::testing::Test {
 protected:
  // The defaults are shared by the whole process. Clearing them here makes the test load them
  // under its own host, which as a member is already built; clearing them again in the destructor,
  // while the host still stands, leaves nothing for the next test.
  RemoteRecords() { ConfigDefaults::ResetForTests(); }
  ~RemoteRecords() override { ConfigDefaults::ResetForTests(); }

  Vantorel::Testing::EngineHost host;
};

}  // namespace

// Values no schema stopped (an older schema, a key without maxima): every number is checked
// against its field before conversion, and every record against what the game needs; a value
// that fails is that record's rejection, logged with the key and the field, and the shipped
// default is read instead. 1e30 into an int used to be undefined behaviour, 4294967296 a silent 0.
TEST_F(RemoteRecords, AFetchedValueThatDoesNotFitOrMakesNoSenseReadsTheDefaultNamingKeyAndField) {
  // The complaints come in two shapes. A value that fails conversion is named by its field alone:
  // 1e30 gives "TargetExp 1e+30 is outside ...". A value that converts but breaks a record's rule
  // is named by its path: 0 fits an int, so it passes conversion and gives "Configs[0].TargetExp 0
  // is below 1". Faults of the second shape are gathered, so two zero targets make one complaint
  // joined by "; ". Some rows stop at "is outside" and leave the limits unstated.
  const std::vector<Misfit> cases = {
      {"a target beyond an int", "PlayerLevelConfigs", R"({"Configs": [{"TargetExp": 1e30}]})", kLevels,
       "TargetExp 1e+30 is outside -2147483648 to 2147483647"},
      {"a target that wraps to 0", "PlayerLevelConfigs", R"({"Configs": [{"TargetExp": 4294967296}]})", kLevels,
       "TargetExp 4294967296 is outside -2147483648 to 2147483647"},
      {"a target of a fraction", "PlayerLevelConfigs", R"({"Configs": [{"TargetExp": 99.5}]})", kLevels,
       "TargetExp 99.5 is not a whole number"},
      {"every target 0", "PlayerLevelConfigs", R"({"Configs": [{"TargetExp": 0}, {"TargetExp": 0}]})", kLevels,
       "Configs[0].TargetExp 0 is below 1; Configs[1].TargetExp 0 is below 1"},
      {"targets that fall", "PlayerLevelConfigs", R"({"Configs": [{"TargetExp": 200}, {"TargetExp": 100}]})", kLevels,
       "Configs[1].TargetExp 100 is below the level before it (200)"},
      {"no level", "PlayerLevelConfigs", R"({"Configs": []})", kLevels, "Configs lists no level"},
      {"a level-up reward beyond any balance", "PlayerLevelConfigs",
       R"({"Configs": [{"TargetExp": 5, "LevelUpReward": {"Id": "l", "CreditsToAdd": [{"Name": "SoftCurrency", "Amount": 1e16}]}}]})",
       kLevels, "Amount 1e+16 is outside 0.0 to 1e+15"},
      {"a cost beyond an int", "CardProgression",
       R"({"LevelConfigs": [{"UpgradeSCCost": 1e20, "BaseUpgrade": 1}], "RankConfigs": []})", kCards,
       "UpgradeSCCost 1e+20 is outside -2147483648 to 2147483647"},
      {"a free level-up", "CardProgression",
       R"({"LevelConfigs": [{"UpgradeSCCost": 0, "BaseUpgrade": 1}], "RankConfigs": []})", kCards,
       "LevelConfigs[0].UpgradeSCCost 0 is below 1"},
      {"a bonus beyond a float", "CardProgression",
       R"({"LevelConfigs": [{"UpgradeSCCost": 5, "BaseUpgrade": 1e39}], "RankConfigs": []})", kCards,
       "BaseUpgrade 1e+39 is outside"},
      {"a level cap of 0", "CardProgression",
       R"({"LevelConfigs": [], "RankConfigs": [{"RankCardsRequired": 1, "LevelCap": 0}]})", kCards,
       "LevelCap 0 is outside 1 to 2147483647"},
      {"a threshold beyond an int", "PityCounters",
       R"({"PityCountersRemoteData": [{"PityCounterId": "standard_epic", "ForceDropThreshold": 1e19}]})", kPity,
       "ForceDropThreshold 1e+19 is outside -2147483648 to 2147483647"},
      {"a threshold beyond an unsigned 64-bit integer", "PityCounters",
       R"({"PityCountersRemoteData": [{"PityCounterId": "standard_epic", "ForceDropThreshold": 18446744073709551615}]})",
       kPity, "ForceDropThreshold 18446744073709551615 is outside"},
      {"a threshold of -5", "PityCounters",
       R"({"PityCountersRemoteData": [{"PityCounterId": "standard_epic", "ForceDropThreshold": -5}]})", kPity,
       "PityCountersRemoteData[0] (standard_epic).ForceDropThreshold -5 is below 1"},
      {"a threshold of 0", "PityCounters",
       R"({"PityCountersRemoteData": [{"PityCounterId": "standard_epic", "ForceDropThreshold": 0}]})", kPity,
       "PityCountersRemoteData[0] (standard_epic).ForceDropThreshold 0 is below 1"},
      {"a reward of 1.7e308", "StageRewardsRemoteConfig", StageReward("1.7e308"), kStages,
       "Amount 1.7e+308 is outside 0.0 to 1e+15"},
      {"a negative reward", "StageRewardsRemoteConfig", StageReward("-3"), kStages, "Amount -3 is outside 0.0 to 1e+15"},
      {"a room factor beyond a float", "StageRewardsRemoteConfig",
       R"({"RoomCompletionRewardPercentages": [1e300], "StageIdToRewardPackConfigsDict": {}})", kStages,
       "RoomCompletionRewardPercentages 1e+300 is outside"},
      {"a revenue threshold beyond a float", "user_revenue_ranges", R"({"ranges": [10, 1e300]})", kRanges,
       "ranges 1e+300 is outside"},
      {"a price of 0", "GachaRemoteConfig",
       Box(R"({"Name": "StandardGachaToken", "Amount": 0})", R"({"Name": "HardCurrency", "Amount": 100})"), kGacha,
       "GachaNameToConfigDict[Standard].DefaultGachaPrice.Amount 0 is below 1"},
      {"a price in an unknown credit", "GachaRemoteConfig",
       Box(R"({"Name": "StandardGachaToken", "Amount": 1})", R"({"Name": "Gems", "Amount": 100})"), kGacha,
       "GachaNameToConfigDict[Standard].AlternativeGachaPrice.Name \"Gems\" is not a credit a box is paid in"},
      {"a discount beyond 1", "GachaRemoteConfig",
       R"({"GachaNameToConfigDict": {"Standard": {"MultipleOpenHcDiscountPercentage": 1e30}}})", kGacha,
       "MultipleOpenHcDiscountPercentage 1e+30 is outside 0.0 to 1.0"},
  };
  for (const Misfit& c : cases) {
    SCOPED_TRACE(c.what);
    FetchedValues remote;
    remote.fetched[c.key] = c.text;
    auto [read, shipped] = c.read(remote, c.key);
    EXPECT_EQ(read, shipped) << "the shipped default is read instead";
    // Exactly one report for each record, even when it lists several faults. The fatal check also
    // guards the index below, and ends the whole test when it fails.
    ASSERT_EQ(remote.misfits.size(), 1u);
    const std::string expected = std::string(c.key) + ": " + c.complaint;
    // Only the start is compared, so a row may leave out the end of a long message. substr stops
    // at the end of a shorter text, which then simply differs.
    EXPECT_EQ(remote.misfits[0].substr(0, expected.size()), expected) << remote.misfits[0];
  }
}

TEST_F(RemoteRecords, AFetchedValueThatFitsIsUsed) {
  FetchedValues remote;
  // Equal neighbours are allowed, as targets may not fall but need not rise, and 2147483647 is the
  // highest int32 value.
  remote.fetched["PlayerLevelConfigs"] = R"({"Configs": [{"TargetExp": 5}, {"TargetExp": 5}, {"TargetExp": 2147483647}]})";
  // 1.0 has no fraction, so it reads as the whole number 1, which is also the lowest threshold
  // accepted.
  remote.fetched["PityCounters"] = R"({"PityCountersRemoteData": [{"PityCounterId": "e", "ForceDropThreshold": 1.0}]})";
  remote.fetched["GachaRemoteConfig"] =
      Box(R"({"Name": "SupremeGachaToken", "Amount": 1})", R"({"Name": "SoftCurrency", "Amount": 1e15})");
  EXPECT_EQ(ReadAndDefault<PlayerLevelConfigs>(remote, "PlayerLevelConfigs").first, "3 levels, first 5");
  EXPECT_EQ(remote.GetValue<PityCountersRemoteConfig>("PityCounters")->PityCountersRemoteData.at(0).ForceDropThreshold, 1);
  EXPECT_EQ(ReadAndDefault<GachaRemoteConfigs>(remote, "GachaRemoteConfig").first, "SupremeGachaToken 1.000000");
  EXPECT_TRUE(remote.misfits.empty()) << ::testing::PrintToString(remote.misfits);
}

// The shipped schemas already refuse these values, so a remote answer holding one is rejected
// whole before any record is read, with the warning naming the key and the field.
TEST_F(RemoteConfigFixture, TheShippedSchemasRefuseValuesTheGameCannotUse) {
  // body is the whole remote answer; fault is the part of the warning that must appear, made of
  // the path from the root and the complaint. List positions count from 0, so
  // "/Configs/0/TargetExp" is the first level's target.
  struct Case {
    const char* body;
    const char* fault;
  } cases[] = {
      {R"({"PlayerLevelConfigs": {"Configs": [{"TargetExp": 1e30}]}})",
       "#/PlayerLevelConfigs/Configs/0/TargetExp: the value 1e+30 is above the maximum 2147483647"},
      {R"({"PlayerLevelConfigs": {"Configs": [{"TargetExp": 4294967296}]}})",
       "#/PlayerLevelConfigs/Configs/0/TargetExp: the value 4294967296 is above the maximum 2147483647"},
      {R"({"PlayerLevelConfigs": {"Configs": [{"TargetExp": 0}]}})",
       "#/PlayerLevelConfigs/Configs/0/TargetExp: the value 0 is below the minimum 1"},
      {R"({"CardProgression": {"LevelConfigs": [{"UpgradeSCCost": 1e20, "BaseUpgrade": 1}], "RankConfigs": []}})",
       "#/CardProgression/LevelConfigs/0/UpgradeSCCost: the value 1e+20 is above the maximum 2147483647"},
      // Written with an exponent, 1e19 is a number with a fraction part as draft 3 reads it (it fits a
      // 64-bit unsigned integer, so it is no bignum); written out in full it is an integer above the maximum.
      {R"({"PityCounters": {"PityCountersRemoteData": [{"PityCounterId": "e", "ForceDropThreshold": 1e19}]}})",
       "#/PityCounters/PityCountersRemoteData/0/ForceDropThreshold: expected integer, found number"},
      {R"({"PityCounters": {"PityCountersRemoteData": [{"PityCounterId": "e", "ForceDropThreshold": 10000000000000000000}]}})",
       "#/PityCounters/PityCountersRemoteData/0/ForceDropThreshold: the value 10000000000000000000 is above the maximum 2147483647"},
      {R"({"PityCounters": {"PityCountersRemoteData": [{"PityCounterId": "e", "ForceDropThreshold": -5}]}})",
       "#/PityCounters/PityCountersRemoteData/0/ForceDropThreshold: the value -5 is below the minimum 1"},
      {R"({"StageRewardsRemoteConfig": {"RoomCompletionRewardPercentages": [], "StageIdToRewardPackConfigsDict": {"S":
         {"RecurringStageReward": {"Id": "r", "CreditsToAdd": [{"Name": "SoftCurrency", "Amount": 1.7e308}]}}}}})",
       "#/StageRewardsRemoteConfig/StageIdToRewardPackConfigsDict/S/RecurringStageReward/CreditsToAdd/0/Amount: the "
       "value 1.7e+308 is above the maximum 1e+15"},
      {R"({"GachaRemoteConfig": {"GachaNameToConfigDict": {"Standard": {
         "DefaultGachaPrice": {"Name": "StandardGachaToken", "Amount": 0},
         "AlternativeGachaPrice": {"Name": "HardCurrency", "Amount": 100}}}}})",
       "#/GachaRemoteConfig/GachaNameToConfigDict/Standard/DefaultGachaPrice/Amount: the value 0 is below the minimum 1"},
      {R"({"GachaRemoteConfig": {"GachaNameToConfigDict": {"Standard": {
         "DefaultGachaPrice": {"Name": "Gems", "Amount": 1},
         "AlternativeGachaPrice": {"Name": "HardCurrency", "Amount": 100}}}}})",
       "#/GachaRemoteConfig/GachaNameToConfigDict/Standard/DefaultGachaPrice/Name: the value \"Gems\" is not one of"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // The log capture spans all rows, so it is emptied first; otherwise the counts below would
    // include earlier rejections.
    log->Clear();
    // The answer must be in place before StartInitialize, since the worker may ask for it at once.
    server.Answer(200, c.body);
    MakeRemoteOnServer();
    StartInitialize();
    FinishFetch();
    ASSERT_TRUE(IsInitialized());
    EXPECT_EQ(CountLine("RemoteConfig have been rejected, using default only"), 1u);
    const auto warnings = log->Messages(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(c.fault), std::string::npos) << warnings[0];
    // Levels are read in every row, also where another record was at fault. With the whole answer
    // rejected, the shipped first target of 100 comes back instead of a fetched 1e30, 4294967296
    // or 0.
    std::optional<PlayerLevelConfigs> levels = remote->GetValue<PlayerLevelConfigs>("PlayerLevelConfigs");
    ASSERT_TRUE(levels.has_value());
    EXPECT_EQ(levels->Configs.at(0).TargetExp, 100) << "the shipped first level";
    // The facade goes before the next row replaces the service, the same order as in the fixture's
    // destructor.
    remote.reset();
  }
}
