/*
 * Checks how a tier's base attributes become the values of a unit: a player's are multiplied by a
 * bonus from level and rank, an enemy's by its card power times the room's power, and both are
 * rounded up. A card built here with known base values allows exact results, while the shipped
 * card 002 serves where only a comparison matters. A tier that does not exist must still give a
 * usable, empty result.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/attributes/AttributeType.hpp"
#include "battle/cards/EnemyUnitCardProgression.hpp"
#include "battle/cards/PlayerUnitCardProgression.hpp"
#include "battle/cards/PlayerUnitCardProgressionArgs.hpp"
#include "platform/log/Log.hpp"
#include "tests/stages/support/CardsWorld.hpp"

namespace {

using Vantorel::Testing::Stages::CardsWorld;
using Vantorel::EnemyUnitCardProgression;
using Vantorel::PlayerUnitCardProgression;
using Vantorel::UnitCardConfig;
using Type = Vantorel::Core::Attributes::AttributeType;

// One tier with the given health, armour and power; health current is compound under health max.
std::shared_ptr<UnitCardConfig> Card(float health, float armor, float power) {
  auto config = std::make_shared<UnitCardConfig>();
  config->SetID("T01");
  Vantorel::UnitTierArgs tier;
  tier.attributes = {{Type::HealthMax, health}, {Type::Armor, armor}, {Type::Power, power}};
  config->SetUnitTierArgs({tier});
  Vantorel::Core::Attributes::CompoundAttributesRelationshipConfig compound;
  // Current health is not among the tier's attributes, so it takes its value from maximum health;
  // the expected values of the two are therefore equal.
  compound.CompoundAttributes = {{Type::HealthCurrent, Type::HealthMax}};
  config->SetCompoundAttributesRelationshipConfig(compound);
  return config;
}

struct Expected {
  // Filled by position, and in another order than the parameters of Card, which begin with health
  // and end with power.
  float power, healthMax, healthCurrent, armor;
};

void ExpectAttributes(const Vantorel::Core::Attributes::IAttributesController& table, Expected expected) {
  // Exact comparison works because rounding up leaves whole numbers, which a float of this size
  // holds exactly.
  EXPECT_EQ(table.GetAttributeValue(Type::Power), expected.power);
  EXPECT_EQ(table.GetAttributeValue(Type::HealthMax), expected.healthMax);
  EXPECT_EQ(table.GetAttributeValue(Type::HealthCurrent), expected.healthCurrent);
  EXPECT_EQ(table.GetAttributeValue(Type::Armor), expected.armor);
}

TEST(CardProgressionMaths, APlayerUnitTakesTheCeilingOfItsBaseTimesTheMultiplier) {
  CardsWorld world;
  struct Case {
    int level, rank;
    float power;
    Expected expected;
  };
  // Level 0 and rank 0 give 1.0 + 0 + 1.0 x 0 = 1; rank 5 gives 1.0 + 0.5. In 32-bit floats
  // 1.1 + 0.2 is a little above 1.3, so level 1 and rank 2 take a Power of 10 to 14.
  const Case cases[] = {{0, 0, 10.2f, {11, 101, 101, 4}},
                        {0, 0, 10.0f, {10, 101, 101, 4}},
                        {0, 5, 10.0f, {15, 151, 151, 5}},
                        {1, 2, 10.0f, {14, 131, 131, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level * 10 + c.rank);
    auto config = Card(100.5f, 3.2f, c.power);
    // Times 1, health 100.5 becomes 101 and armour 3.2 becomes 4. Times 1.5 they are 150.75 and
    // 4.8, so 151 and 5; times about 1.3 they are 130.65 and 4.16, so 131 and 5.
    ExpectAttributes(*PlayerUnitCardProgression(c.level, c.rank).GetProgressionAttributesController(*config, 0),
                     c.expected);
  }
  // The bonus itself is not rounded, so it is compared with a tolerance.
  EXPECT_FLOAT_EQ(PlayerUnitCardProgression::GetCardProgressionBonus(1, Vantorel::Rarities::Common, 2), 1.3f);
  // Level and rank are zero-based in the constructor and printed one-based.
  EXPECT_EQ(PlayerUnitCardProgression(2, 0).ToString(), "L3-R1");
  // A designer's one-based level 3 and rank 2 are the zero-based 2 and 1.
  const Vantorel::PlayerUnitCardProgressionArgs designed{3, 2};
  EXPECT_EQ(designed.GetUnitCardProgression()->ToString(), "L3-R2");
  EXPECT_EQ(designed.Rank(), 1);

  // A card's preview of one more level uses the card's level plus one.
  auto card = world.Card("002");
  auto now = card->CurrentPlayerUnitCardProgression()->GetProgressionAttributesController(*card->CardConfig(), 0);
  auto next = card->GetPlayerMetaProgressionBakedAttributesController(0, 1, 0);
  // Both values are rounded up, so one level must raise the power past a whole number for this to
  // hold.
  EXPECT_GT(next->GetAttributeValue(Type::Power), now->GetAttributeValue(Type::Power));
}

TEST(CardProgressionMaths, AnEnemyTakesTheCeilingOfCardPowerTimesTheRoomsPower) {
  Vantorel::Testing::Stages::StagesTestBed bed;
  auto config = Card(100.0f, 3.2f, 10.2f);
  EnemyUnitCardProgression enemy(1.5f);
  enemy.AddStageProgressionModifier(5.0f);
  // The factor is 1.5 x 2 = 3, so power 10.2 gives 30.6 and then 31, health 300, and armour 9.6
  // and then 10.
  enemy.AddStageProgressionModifier(2.0f);  // replaces, does not multiply
  EXPECT_EQ(enemy.ToString(), "cP:1.5-rP:2");
  ExpectAttributes(*enemy.GetProgressionAttributesController(*config, 0), {31, 300, 300, 10});
}

TEST(CardProgressionMaths, ATierTheCardLacksLogsAndGivesAnEmptyTable) {
  CardsWorld world;
  Engine::ScopedLogCapture log;
  auto config = Card(100.0f, 0.0f, 10.0f);
  // The card has only tier 0. The table for tier 3 must still exist, since it is read below
  // without a check for null.
  auto table = PlayerUnitCardProgression(0, 0).GetProgressionAttributesController(*config, 3);
  EXPECT_TRUE(log->Contains("[Attributes][UnitCardConfig] Trying to get args from a tier that is not setup: 3"));
  EXPECT_FLOAT_EQ(table->GetAttributeBaseValue(Type::Power), 0.0f);
  EXPECT_TRUE(world.Card("002")->GetCombatActions(7).empty());
}

}  // namespace
