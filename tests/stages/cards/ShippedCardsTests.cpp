#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/attributes/AttributeType.hpp"
#include "battle/cards/EnemyUnitCardProgression.hpp"
#include "platform/log/Log.hpp"
#include "services/remote_config/ConfigDefaults.hpp"
#include "services/remote_config/RemoteConfigValidator.hpp"
#include "tests/stages/support/CardsWorld.hpp"
#include "tests/support/battle/SilentLogger.hpp"

namespace {

using Vantorel::Testing::Stages::CardsWorld;
using Type = Vantorel::Core::Attributes::AttributeType;

// The number the card views show for a card's strength at level 1, rank 1: effective health
// against an average hit times damage per second, from tier 0's configured attributes (1 for
// one the tier lacks), in 32-bit floats, rounded half to even.
double PowerNumber(const Vantorel::UnitCardConfig& config) {
  std::map<Type, float> values;
  for (const auto& attribute : *config.Attributes(0)) values[attribute.Type] = attribute.Value;
  auto value = [&](Type type) { return values.contains(type) ? values[type] : 1.0f; };
  const float health = value(Type::HealthMax);
  float reduction = value(Type::Armor) / (value(Type::Armor) + 140.625f);
  reduction = std::min(reduction, 0.9f);
  const float hit = (1.0f - reduction) * 56.25f;
  const float effectiveHealth = (health * (health / hit)) / (health / 56.25f);
  const float damage = value(Type::PowerSpeed) * (value(Type::Power) / 75.0f);
  return std::nearbyint(static_cast<double>(damage * effectiveHealth)) * (1 + 10 * 1);
}

// The shipped "CardProgression" default, which the game plays with when nothing is fetched.
std::string ShippedCardProgression() {
  return BrannicGames::Firebase::ConfigDefaults::GetDefaultValues().at("CardProgression");
}

TEST(ShippedCards, TheShippedTablesFitTheirSchemaAndCoverEveryReachableLevelAndRank) {
  CardsWorld world{std::function<std::string()>(ShippedCardProgression)};
  BrannicGames::Firebase::RemoteConfigValidator validator(std::make_shared<Vantorel::Testing::SilentLogger>());
  validator.Init();
  EXPECT_TRUE(validator.Rejections("CardProgression", ShippedCardProgression()).empty());
  const auto& tables = world.service->CardProgressionRemoteConfigs();
  EXPECT_TRUE(tables.Problems().empty());
  EXPECT_EQ(tables.RankConfigs.size(), 10u);
}

TEST(ShippedCards, EveryCardLoadsAndEveryTierBuildsAUnitWithResolvedAttributesAndActions) {
  Engine::ScopedLogCapture log;
  CardsWorld world{std::function<std::string()>(ShippedCardProgression)};
  const auto configs = world.service->GetAllCachedCardConfigs();
  std::vector<std::string> ids;
  for (const auto& config : configs) ids.push_back(config->ID());
  EXPECT_EQ(ids, (std::vector<std::string>{"001", "002", "003", "004", "005", "006", "007", "008", "009", "010", "011",
                                           "012", "013", "014", "015", "016", "017", "018", "901", "Boss"}));
  for (const auto& config : configs) {
    SCOPED_TRACE(config->ID() + " " + config->Name());
    EXPECT_FALSE(config->Name().empty());
    ASSERT_EQ(config->UnitTierArgs().size(), 4u);
    auto card = world.Card(config->ID());
    bool needsMana = false;
    float previousHealth = 0.0f;
    for (int tier = 0; tier < 4; ++tier) {
      SCOPED_TRACE(tier);
      auto player = card->CurrentPlayerUnitCardProgression()->GetProgressionAttributesController(*config, tier);
      auto enemy = Vantorel::EnemyUnitCardProgression(1.0f).GetProgressionAttributesController(*config, tier);
      for (Type type : {Type::HealthMax, Type::HealthCurrent, Type::Armor, Type::Power, Type::PowerSpeed, Type::MoveSpeed}) {
        EXPECT_TRUE(std::isfinite(player->GetAttributeValue(type))) << Vantorel::Core::Attributes::ToString(type);
        // A new player card is at least as strong as an enemy of card power 1.
        EXPECT_GE(player->GetAttributeValue(type), enemy->GetAttributeValue(type));
      }
      // A higher tier is a stronger unit.
      EXPECT_GT(player->GetAttributeValue(Type::HealthMax), previousHealth);
      previousHealth = player->GetAttributeValue(Type::HealthMax);
      const auto actions = card->GetCombatActions(tier);
      ASSERT_EQ(actions.size(), config->CombatActionArgsArray(tier)->size());
      for (const auto& action : actions) {
        EXPECT_NE(action->Ability(), nullptr);
        EXPECT_GT(action->CastTime().attacksPerSecond, 0.0f);
        needsMana = needsMana || action->RequiresMana();
      }
    }
    // A skill fills up on mana, which the unit then has.
    if (needsMana) {
      auto table = card->CurrentPlayerUnitCardProgression()->GetProgressionAttributesController(*config, 0);
      EXPECT_GT(table->GetAttributeValue(Type::ManaMax), 1.0f);
    }
    const double power = PowerNumber(*config);
    EXPECT_TRUE(std::isfinite(power));
    EXPECT_GT(power, 0.0);
  }
  EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

}  // namespace
