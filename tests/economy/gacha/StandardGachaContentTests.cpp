// The shipped "Standard" box and pity configuration, as the game loads them from content/.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/cards/UnitCardConfig.hpp"
#include "economy/gacha/GachaBoxConfig.hpp"
#include "economy/gacha/pity/PityCountersConfig.hpp"
#include "economy/gacha/pity/PityCountersConstants.hpp"
#include "economy/gacha/pity/PityCountersRemoteConfig.hpp"
#include "economy/gacha/unit_card/GachaRemoteConfigs.hpp"
#include "economy/gacha/unit_card/UnitCardGachaResultEntry.hpp"
#include "economy/player_level/PlayerLevelConfigs.hpp"
#include "platform/content/JsonReader.hpp"
#include "services/remote_config/ConfigDefaults.hpp"
#include "tests/support/EngineHost.hpp"

using BrannicGames::Gacha::GachaBoxConfig;
using BrannicGames::Gacha::PitySystem::PityCountersConfig;
using ::testing::ElementsAre;

namespace {

// The player cards of the roster by rarity; the enemy-only cards are never handed out.
const std::map<std::string, Vantorel::Rarities>& RosterPlayerCards() {
  using Vantorel::Rarities;
  // Eleven cards: four Common, three Rare, two Epic and two Legendary. The keys are the ids that
  // follow "cards/" in a card's address. Adding a player card here requires an entry for it in the
  // shipped box, and the other way round.
  static const std::map<std::string, Rarities> cards = {
      {"002", Rarities::Common},    {"003", Rarities::Common},    {"008", Rarities::Common},
      {"010", Rarities::Common},    {"004", Rarities::Rare},      {"006", Rarities::Rare},
      {"009", Rarities::Rare},      {"013", Rarities::Epic},      {"005", Rarities::Epic},
      {"011", Rarities::Legendary}, {"014", Rarities::Legendary},
  };
  return cards;
}

// GoogleTest builds a new fixture for each test, so no test sees assets loaded by another.
struct StandardBox : ::testing::Test {
  // Turns an asynchronous load into a plain call by stepping the host until the task has
  // completed, and only then reads its result.
  template <class T>
  std::shared_ptr<T> Load(const std::string& address) {
    auto task = host.Content().LoadAssetAsync<T>(address);
    host.StepUntil([&] { return task.IsCompleted(); }, 10);
    return task.GetResult();
  }

  Vantorel::Testing::EngineHost host;
};

}  // namespace

// Checks the box against the pity asset: a group may name a counter for selection or for reset,
// and both lists must use ids the asset knows.
TEST_F(StandardBox, EveryGroupCanBeDrawnAndEveryPityIdIsConfigured) {
  auto box = Load<GachaBoxConfig>("Gacha/Standard");
  auto pity = Load<PityCountersConfig>(BrannicGames::Gacha::PitySystem::Constants::PityCountersConfigAddress);
  EXPECT_EQ(box->BoxName(), "Standard");
  EXPECT_THAT(pity->GetAllPityCounterIds(), ElementsAre("standard_epic", "standard_legendary"));
  std::vector<std::string> groups;
  for (const auto& group : box->ResultGroups()) {
    // Name, weight and priority are folded into one text, such as "Standard_Rare 22 p1", so a
    // single assertion at the end pins all three values and the order of the groups. The expected
    // weights add up to 100 (70 + 22 + 7 + 1), so each can be read as a percentage.
    groups.push_back(group->name() + " " + std::to_string(group->Weight()) + " p" + std::to_string(group->Priority()));
    EXPECT_GT(group->Weight(), 0) << group->name();
    EXPECT_FALSE(group->ResultEntries().empty()) << group->name();
    // Only needed as the output argument; the test looks at whether the id was found, not at its
    // threshold.
    BrannicGames::Gacha::PitySystem::PityCounterData data;
    for (const std::string& id : group->SelectionPityCounterIds())
      EXPECT_TRUE(pity->TryGetPityCounterData(id, data)) << group->name() << " selects by unknown " << id;
    for (const std::string& id : group->ResetPityCounterIds())
      EXPECT_TRUE(pity->TryGetPityCounterData(id, data)) << group->name() << " resets unknown " << id;
  }
  EXPECT_THAT(groups, ElementsAre("Standard_Common 70 p0", "Standard_Rare 22 p1", "Standard_Epic 7 p2",
                                  "Standard_Legendary 1 p3"));
}

// Three checks together prove an exact match with the roster: every id in the box is a roster
// card, none is inserted twice, and the number of ids equals the roster's size.
TEST_F(StandardBox, HandsOutEachPlayerCardOfTheRosterOnceInTheGroupOfItsRarity) {
  auto box = Load<GachaBoxConfig>("Gacha/Standard");
  // A group with a name not listed here makes the at() below throw and so fails the test; a new
  // group needs its rarity added.
  const std::map<std::string, Vantorel::Rarities> groupRarity = {
      {"Standard_Common", Vantorel::Rarities::Common},
      {"Standard_Rare", Vantorel::Rarities::Rare},
      {"Standard_Epic", Vantorel::Rarities::Epic},
      {"Standard_Legendary", Vantorel::Rarities::Legendary},
  };
  std::set<std::string> handedOut;
  for (const auto& group : box->ResultGroups()) {
    for (const auto& entry : group->ResultEntries()) {
      // Groups hold their entries by a base type. The cast must succeed before the card reference
      // can be read, hence the ASSERT.
      auto card = std::dynamic_pointer_cast<System::Gacha::UnitCardGachaResultEntry>(entry);
      ASSERT_NE(card, nullptr) << group->name();
      const std::string& address = card->RelatedCardConfigReference().RuntimeKey();
      ASSERT_TRUE(address.starts_with("cards/")) << address;
      // Drops the six characters of "cards/": "cards/005" becomes "005". The prefix is asserted
      // first, since otherwise the cut would fall in the wrong place.
      const std::string id = address.substr(6);
      ASSERT_TRUE(RosterPlayerCards().contains(id)) << id << " is not a player card of the roster";
      EXPECT_EQ(RosterPlayerCards().at(id), groupRarity.at(group->name())) << id;
      EXPECT_TRUE(handedOut.insert(id).second) << id << " is in the box twice";
      // A card whose asset is shipped must be the card its address says, of that rarity.
      if (host.Content().FindByAddress(address)) {
        ASSERT_NE(card->UnitCardConfig(), nullptr) << address;
        EXPECT_EQ(card->UnitCardConfig()->ID(), id);
        EXPECT_EQ(card->UnitCardConfig()->Rarity(), RosterPlayerCards().at(id)) << id;
      }
    }
  }
  // Since all ids are known and distinct by now, equal sizes mean that no roster card was left
  // out.
  EXPECT_EQ(handedOut.size(), RosterPlayerCards().size());
}

TEST_F(StandardBox, TheBuiltInRemoteDefaultsPriceTheBoxAndReadIntoTheGameRecords) {
  using BrannicGames::Firebase::ConfigDefaults;
  // The defaults are shared state. The reset before keeps out values left by earlier tests, the
  // one after leaves none behind, and the map is a copy that the second reset cannot touch.
  ConfigDefaults::ResetForTests();
  const std::map<std::string, std::string> defaults = ConfigDefaults::GetDefaultValues();
  ConfigDefaults::ResetForTests();
  auto box = Load<GachaBoxConfig>("Gacha/Standard");
  auto pity = Load<PityCountersConfig>(BrannicGames::Gacha::PitySystem::Constants::PityCountersConfigAddress);

  const auto prices = Engine::JsonReader::Parse(defaults.at("GachaRemoteConfig")).get<Meta::Gacha::GachaRemoteConfigs>();
  // Prices are keyed by the box name "Standard", not by the asset address "Gacha/Standard". The
  // ASSERT stops the test before at() would throw.
  ASSERT_TRUE(prices.GachaNameToConfigDict.contains(box->BoxName()));
  const Meta::Gacha::GachaRemoteConfig& standard = prices.GachaNameToConfigDict.at(box->BoxName());
  // Currency names are pinned exactly but amounts only have to be positive, so a price can be
  // tuned without touching this test.
  EXPECT_EQ(standard.DefaultGachaPrice.Name(), "StandardGachaToken");
  EXPECT_GT(standard.DefaultGachaPrice.Amount(), 0);
  EXPECT_EQ(standard.AlternativeGachaPrice.Name(), "HardCurrency");
  EXPECT_GT(standard.AlternativeGachaPrice.Amount(), 0);

  // A remote threshold for an id the asset lacks would be ignored without a word.
  const auto overrides = Engine::JsonReader::Parse(defaults.at("PityCounters"))
                             .get<BrannicGames::Gacha::PitySystem::PityCountersRemoteConfig>();
  BrannicGames::Gacha::PitySystem::PityCounterData data;
  for (const auto& remote : overrides.PityCountersRemoteData)
    EXPECT_TRUE(pity->TryGetPityCounterData(remote.PityCounterId, data)) << remote.PityCounterId;

  const auto levels = Engine::JsonReader::Parse(defaults.at("PlayerLevelConfigs")).get<Mvp::PlayerLevel::PlayerLevelConfigs>();
  // With an empty list the loop below would check nothing and pass.
  ASSERT_FALSE(levels.Configs.empty());
  for (const auto& level : levels.Configs) {
    EXPECT_GT(level.TargetExp, 0) << "a threshold of 0 or below is passed on entering the level";
    // An ASSERT because the reward is dereferenced in the following lines.
    ASSERT_NE(level.LevelUpReward, nullptr);
    EXPECT_EQ(level.LevelUpReward->StrategyID(), "singleCollectReward");
    EXPECT_FALSE(level.LevelUpReward->CreditsToAdd().empty()) << level.LevelUpReward->Id();
  }
}
