/*
 * Checks that card configurations compare by id and build a new combat action on each request, and
 * that an enemy deck read from JSON answers only for indexes it holds.
 */
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/cards/EnemyCardDeckConfig.hpp"
#include "platform/content/FieldReader.hpp"
#include "tests/stages/support/CardsWorld.hpp"

namespace {

using Vantorel::Testing::Stages::CardsWorld;

TEST(CardConfig, CardsAreTheSameByIdAndEveryActionIsBuiltAnew) {
  CardsWorld world;
  auto shipped = world.Card("002")->CardConfig();
  // Nothing but the id is set, so equality with the shipped card shows that the other fields play
  // no part.
  Vantorel::UnitCardConfig copy;
  copy.SetID("002");
  EXPECT_TRUE(copy.Equals(*shipped));
  EXPECT_TRUE(shipped->Equals(*shipped));
  copy.SetID("003");
  EXPECT_FALSE(copy.Equals(*shipped));

  const auto& args = shipped->CombatActionArgsArray(0)->front();
  auto first = args.GetCombatAction();
  auto second = args.GetCombatAction();
  EXPECT_NE(first, second);
  // A new action around a shared ability would not be enough; the ability has to be new as well.
  EXPECT_NE(first->Ability(), second->Ability());
}

TEST(CardConfig, AnEnemyDeckAnswersByZeroBasedIndexWithinItsSize) {
  CardsWorld world;
  // The inner list becomes an array of two objects, because its elements are not pairs of a name
  // and a value.
  const nlohmann::json json = {{"enemyCardDeck", {{"enemyCardConfigs", {{{"power", 1.5}}, {{"power", 2.0}}}}}}};
  Vantorel::EnemyCardDeckConfig deck;
  deck.Deserialize(Engine::FieldReader(json, nullptr, "test deck"));
  EXPECT_EQ(deck.Size(), 2);
  Vantorel::EnemyCardConfig entry;
  ASSERT_TRUE(deck.TryGetEnemyCardConfig(1, entry));
  EXPECT_FLOAT_EQ(entry.Power(), 2.0f);
  EXPECT_FALSE(deck.TryGetEnemyCardConfig(2, entry));
  EXPECT_FALSE(deck.TryGetEnemyCardConfig(-1, entry));
  EXPECT_EQ(deck.CardConfigs().size(), 2u);
}

}  // namespace
