#pragma once

#include <cstdint>
#include <memory>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "battle/cards/BoardUnitArgs.hpp"
#include "battle/cards/PlayerUnitCardProgressionArgs.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "battle/cards/UnitCardProgression.hpp"
#include "platform/core/Vector.hpp"

namespace Engine {
class FieldReader;
}

namespace Vantorel {

// A unit an encounter names: its card and its one-based merge tier as the designer writes it.
struct BoardUnitConfig {
  virtual ~BoardUnitConfig() = default;

  std::shared_ptr<UnitCardConfig> unitConfig;
  int32_t mergeTier = 1;

  const std::shared_ptr<UnitCardConfig>& UnitConfig() const { return unitConfig; }
  DataStructures::MultiBaseInt Tier() const { return DataStructures::MultiBaseInt(mergeTier, true); }
  std::shared_ptr<Vantorel::UnitCardProgression> UnitCardProgression() const { return GetUnitCardProgression(); }
  virtual std::shared_ptr<Vantorel::UnitCardProgression> GetUnitCardProgression() const = 0;

  void Deserialize(const Engine::FieldReader& fields);
};

struct EnemyBoardUnitConfig : BoardUnitConfig {
  float enemyCardPower = 1.0f;
  std::shared_ptr<Vantorel::UnitCardProgression> GetUnitCardProgression() const override;
  void Deserialize(const Engine::FieldReader& fields);
};

struct PlayerBoardUnitConfig : BoardUnitConfig {
  PlayerUnitCardProgressionArgs unitCardProgression;
  std::shared_ptr<Vantorel::UnitCardProgression> GetUnitCardProgression() const override;
  void Deserialize(const Engine::FieldReader& fields);
};

// Test units an encounter may place instead of the real ones, each on a fixed cell.
struct MockEnemyBoardUnitConfig final : EnemyBoardUnitConfig {
  Engine::Vector2Int forceSpawnGridIndex;
  Engine::Vector2Int ForceSpawnGridIndex() const { return forceSpawnGridIndex; }
  void Deserialize(const Engine::FieldReader& fields);
};

struct MockPlayerBoardUnitConfig final : PlayerBoardUnitConfig {
  Engine::Vector2Int forceSpawnGridIndex;
  Engine::Vector2Int ForceSpawnGridIndex() const { return forceSpawnGridIndex; }
  void Deserialize(const Engine::FieldReader& fields);
};

// The spawn arguments of a test unit: its progression, tier and card on its fixed cell.
class MockGameplayBoardUnitArgs final : public BoardUnitArgs {
 public:
  explicit MockGameplayBoardUnitArgs(const MockEnemyBoardUnitConfig& config)
      : BoardUnitArgs(config.forceSpawnGridIndex, config.GetUnitCardProgression(), config.Tier(), config.unitConfig) {}
  explicit MockGameplayBoardUnitArgs(const MockPlayerBoardUnitConfig& config)
      : BoardUnitArgs(config.forceSpawnGridIndex, config.GetUnitCardProgression(), config.Tier(), config.unitConfig) {}
};

}  // namespace Vantorel
