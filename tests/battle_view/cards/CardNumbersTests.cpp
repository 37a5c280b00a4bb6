/*
 * Checks the numbers, texts and sprites that a unit card's face shows. The first tests call static
 * functions with tables of inputs, and the tag test sets up three views and reads back their
 * localization keys. The last two build small view trees on the card fixture, change the card or
 * its ownership, call UpdateView and step frames before reading what is displayed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_view/cards/CardPowerNumber.hpp"
#include "battle_view/cards/FactionView.hpp"
#include "battle_view/cards/RarityView.hpp"
#include "battle_view/cards/UnitCardAttributeDiffView.hpp"
#include "battle_view/cards/UnitCardRankView.hpp"
#include "battle_view/cards/UnitCardStatsView.hpp"
#include "battle_view/cards/UnitRoleView.hpp"
#include "platform/ui/Text.hpp"
#include "tests/battle_view/cards/CardFaceFixture.hpp"

namespace Vantorel::Testing::CardFaces {
namespace {

using Vantorel::CardPowerNumber;
using Core::Attributes::AttributeType;
using Core::Attributes::AttributeValue;

// One row of the power table: the attributes go in, base is the rounded whole number they give,
// and shown is that number after level and rank are applied. Level and rank count from one here,
// while the card's own counters start at zero.
struct PowerCase {
  const char* what;
  std::vector<AttributeValue> attributes;
  int levelOneBased;
  int rankOneBased;
  int32_t base;
  float shown;
};

TEST(CardPowerNumber, FollowsTheGamesFloatStepsAndRounding) {
  // Without armour the base is health × power × power speed / 75: 100 × 10 × 1 / 75 is 13.33, so
  // 13. The shown number is base × (level + 10 × rank), so 13 × 11 = 143 at level 1 and rank 1,
  // and 27 × (3 + 20) = 621 at level 3 and rank 2. Rounding comes before the multiplication, so a
  // base that is off by 1 moves the shown number by 11 or more.
  const std::vector<PowerCase> cases = {
      {"plain card, f about 13.333",
       {{AttributeType::HealthMax, 100}, {AttributeType::Armor, 0}, {AttributeType::Power, 10}, {AttributeType::PowerSpeed, 1}},
       1, 1, 13, 143},
      {"armoured card at level 3, rank 2",
       {{AttributeType::HealthMax, 100}, {AttributeType::Armor, 50}, {AttributeType::Power, 20}, {AttributeType::PowerSpeed, 0.75f}},
       3, 2, 27, 621},
      {"f exactly 12.5 goes to the even 12",
       {{AttributeType::HealthMax, 75}, {AttributeType::Armor, 0}, {AttributeType::Power, 25}, {AttributeType::PowerSpeed, 0.5f}},
       1, 1, 12, 132},
      {"f exactly 13.5 goes to the even 14",
       {{AttributeType::HealthMax, 9}, {AttributeType::Armor, 0}, {AttributeType::Power, 75}, {AttributeType::PowerSpeed, 1.5f}},
       1, 1, 14, 154},
      {"armour past the ceiling counts as 90 % reduction",
       {{AttributeType::HealthMax, 100}, {AttributeType::Armor, 1.0e6f}, {AttributeType::Power, 75}, {AttributeType::PowerSpeed, 1}},
       1, 1, 1000, 11000},
      {"missing attributes count as 1, a later entry wins",
       {{AttributeType::HealthMax, 5}, {AttributeType::HealthMax, 100}, {AttributeType::Power, 75}},
       1, 1, 101, 1111},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t base = CardPowerNumber::BasePower(c.attributes);
    EXPECT_EQ(base, c.base);
    EXPECT_EQ(CardPowerNumber::ShownPower(base, c.levelOneBased, c.rankOneBased), c.shown);
  }
}

TEST(CardRankStars, FiveStarsLightRanksOneToFiveThenRelightWithTheSecondKind) {
  // Each number is a star's sprite: 0 unlit, 1 the first kind, 2 the second. The row's position is
  // the zero-based rank. Index 6 is the seventh rank, two past the five stars, so two stars carry
  // the second kind and three keep the first.
  const std::vector<std::vector<int>> expected = {
      {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 1, 1, 0, 0}, {1, 1, 1, 1, 0}, {1, 1, 1, 1, 1},
      {2, 1, 1, 1, 1}, {2, 2, 1, 1, 1}, {2, 2, 2, 1, 1}, {2, 2, 2, 2, 1}, {2, 2, 2, 2, 2},
  };
  for (int rank = 0; rank < 10; ++rank) {
    SCOPED_TRACE("rank " + std::to_string(rank + 1));
    EXPECT_EQ(UnitCardRankView::StarSpriteIndexes(rank, 5), expected[rank]);
  }
  // A row without stars gives an empty list, even for a rank above the lowest.
  EXPECT_TRUE(UnitCardRankView::StarSpriteIndexes(3, 0).empty());
}

TEST(CardDiffText, ShowsASignedWholeNumberAndZeroForWhatRoundsToZero) {
  // Zero carries no sign, and neither does a difference that rounds to it: 0.3 must not read "+0",
  // nor -0.4 "-0".
  const std::vector<std::pair<float, std::string>> cases = {{12, "+12"}, {-3, "-3"}, {0, "0"}, {0.3f, "0"}, {-0.4f, "0"}};
  for (const auto& [difference, text] : cases) {
    EXPECT_EQ(UnitCardAttributeDiffView::DiffText(difference), text) << difference;
  }
}

TEST(CardTagKeys, AreTheFormatsFilledWithTheLowerCasedValueName) {
  // The views are plain members with no game object around them, so Setup and the key functions
  // have to work without one.
  struct Probe {
    FactionView faction;
    RarityView rarity;
    UnitRoleView role;
  } probe;
  const std::vector<std::pair<Factions, std::string>> factions = {
      {Factions::Red, "card_faction_red"}, {Factions::Black, "card_faction_black"}, {Factions::NoFaction, "card_faction_nofaction"}};
  for (const auto& [faction, key] : factions) {
    probe.faction.Setup(faction);
    EXPECT_EQ(probe.faction.FactionNameLocalizationKey(), key);
  }
  const std::vector<std::pair<Rarities, std::string>> rarities = {{Rarities::Common, "rarity_common"},
                                                                  {Rarities::Rare, "rarity_rare"},
                                                                  {Rarities::Epic, "rarity_epic"},
                                                                  {Rarities::Legendary, "rarity_legendary"}};
  // Sprites are picked by position, so the rarities must map to 0, 1, 2 and 3 in the order of the
  // table above; reordering either one breaks the match.
  int expectedIndex = 0;
  for (const auto& [rarity, key] : rarities) {
    probe.rarity.Setup(rarity);
    EXPECT_EQ(probe.rarity.RarityLocalizationKey(), key);
    EXPECT_EQ(RarityView::SpriteIndex(rarity), expectedIndex++);
  }
  const std::vector<std::pair<UnitRoles, std::string>> roles = {
      {UnitRoles::Tank, "card_role_tank"}, {UnitRoles::Melee, "card_role_melee"}, {UnitRoles::Ranged, "card_role_ranged"}};
  for (const auto& [role, key] : roles) {
    probe.role.Setup(role);
    EXPECT_EQ(probe.role.RoleNameLocalizationKey(), key);
  }
}

// GoogleTest builds a new fixture object for each test, so the services, the host and the list of
// images start fresh every time.
class CardStarsAndStats : public ::testing::Test, public CardFaceFixture {
 protected:
  // Builds a row of star images, each with its own sprite switcher, and keeps the images so that
  // Shown can read them from left to right.
  UnitCardRankView* StarRow(int stars) {
    auto* view = Make<UnitCardRankView>("Stars");
    for (int star = 0; star < stars; ++star) {
      auto* image = Engine::GameObject::Create("Star", &view->gameObject())->AddComponent<Engine::Image>();
      auto* switcher = image->gameObject().AddComponent<::Vantorel::View::Common::ImageSpriteSwitcher>();
      // The order matters: positions 0, 1 and 2 are the unlit, first and second sprites that
      // StarSpriteIndexes refers to by number.
      switcher->Configure(image, {{"", "off.svg"}, {"", "first.svg"}, {"", "second.svg"}});
      view->starsSpriteSwitchers.emplace_back(switcher);
      images.push_back(image);
    }
    return view;
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (auto* image : images) shown.push_back(image->sprite().image);
    return shown;
  }
  std::vector<Engine::Image*> images;
};

TEST_F(CardStarsAndStats, AnUnownedRareCardShowsItsStartingRankAndOnceOwnedItsOwn) {
  auto* row = StarRow(5);
  // The card's own rank counter is 0, which would light one star. Two are expected at first
  // because an unowned card shows the rank its rarity starts at.
  auto rare = Card({.id = "004", .rarity = "Rare", .rank = 0});
  row->SetupAndUpdate(rare).Forget();
  host.StepFrame();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"first.svg", "first.svg", "off.svg", "off.svg", "off.svg"}));

  // Filling the set changes only what the card service answers, so the row has to be updated
  // before it shows the owned rank.
  tables->owned.insert("004");
  row->UpdateView().Forget();
  host.StepFrame();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"first.svg", "off.svg", "off.svg", "off.svg", "off.svg"}));
  rare->ForceIncreaseRank();  // a new Rare card starts at rank 1 once owned
  row->UpdateView().Forget();
  host.StepFrame();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"first.svg", "first.svg", "off.svg", "off.svg", "off.svg"}));
}

TEST_F(CardStarsAndStats, PowerAndOneLevelsGainShowBelowTheCapAndTheGainHidesAtIt) {
  auto* stats = Make<UnitCardStatsView>("Stats");
  stats->powerText = Engine::GameObject::Create("Power", &stats->gameObject())->AddComponent<Engine::Text>();
  auto* gain = Engine::GameObject::Create("HealthGain", &stats->gameObject())->AddComponent<UnitCardAttributeDiffView>();
  gain->attributeType = AttributeType::HealthMax;
  gain->gameObject().AddComponent<Engine::Text>();
  stats->diffAttributeViews.emplace_back(gain);
  auto* health = Engine::GameObject::Create("Health", &stats->gameObject())->AddComponent<UnitCardAttributeView>();
  health->attributeType = AttributeType::HealthMax;
  health->gameObject().AddComponent<Engine::Text>();
  stats->currentAttributeViews.emplace_back(health);

  // 120 health at level 1 (multiplier 1), 132 at level 2 (1.1): one more level adds 12.
  auto card = Card({.attributes = {{100, 120}, {150, 0}, {200, 10}, {300, 1}}, .level = 0, .rank = 0});
  stats->SetupAndUpdate(card).Forget();
  host.StepFrames(2);
  EXPECT_EQ(health->TextComponent()->text(), "120");
  EXPECT_EQ(gain->TextComponent()->text(), "+12");
  EXPECT_TRUE(gain->gameObject().activeSelf());
  // base: 120 × 120 / 56.25 / (120 / 56.25) × 10 / 75 = 16, times (1 + 10 × 1).
  EXPECT_EQ(stats->powerText->text(), "176");

  card->DEBUG_ChangePlayerCardLevelByAmount(2);  // level 3 is the cap of rank 1
  stats->UpdateView().Forget();
  host.StepFrames(2);
  // Level index 2 equals the cap, so there is no next level to compare with and the gain's whole
  // object is switched off.
  EXPECT_FALSE(gain->gameObject().activeSelf());
  // The base stays 16 although health has grown to 120 × 1.2 = 144, which would give 19. Level
  // counts once, through the multiplier, and not a second time through the attributes.
  EXPECT_EQ(stats->powerText->text(), "208");  // 16 × (3 + 10)

  card->DEBUG_ChangePlayerCardRankByAmount(1);  // the cap moves to level 5
  stats->UpdateView().Forget();
  host.StepFrames(2);
  // Rank index 1 lifts the cap to 2 + 2 × 1 = 4. The level is still at index 2, so a next level
  // exists again and the hidden object must come back on.
  EXPECT_TRUE(gain->gameObject().activeSelf());
  EXPECT_EQ(stats->powerText->text(), "368");  // 16 × (3 + 20)
}

}  // namespace
}  // namespace Vantorel::Testing::CardFaces
