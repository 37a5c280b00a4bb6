#pragma once

#include <memory>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "battle/stage_link/UnitCardConfig.hpp"
#include "battle/stage_link/UnitCardProgression.hpp"
#include "platform/core/Vector.hpp"

namespace Vantorel {

// What the board-units service needs to spawn one unit: its card, progression, merge tier and
// grid cell. The stage work adds the constructors that pick a free cell.
class BoardUnitArgs {
 public:
  BoardUnitArgs() = default;
  // No cell yet.
  BoardUnitArgs(std::shared_ptr<Vantorel::UnitCardProgression> unitCardProgression, DataStructures::MultiBaseInt tier,
                std::shared_ptr<UnitCardConfig> unitCardConfig);
  // On the given cell.
  BoardUnitArgs(Engine::Vector2Int spawnGridIndex, std::shared_ptr<Vantorel::UnitCardProgression> unitCardProgression,
                DataStructures::MultiBaseInt mergeTier, std::shared_ptr<UnitCardConfig> unitCardConfig);

  const std::shared_ptr<Vantorel::UnitCardProgression>& UnitCardProgression() const { return unitCardProgression_; }
  DataStructures::MultiBaseInt MergeTier() const { return mergeTier_; }
  const std::shared_ptr<UnitCardConfig>& UnitConfig() const { return unitConfig_; }

  bool IsSpawnPositionConfigured() const { return isSpawnPositionConfigured_; }
  // std::logic_error "SpawnGridIndex currently does not have a valid value. Set it first! Maybe
  // you are using an untreated serialized object" while no cell is set.
  Engine::Vector2Int SpawnGridIndex() const;
  void SetSpawnGridIndex(Engine::Vector2Int gridIndex);
  void SetupSpawnAttributes(Engine::Vector2Int gridIndex) { SetSpawnGridIndex(gridIndex); }

 private:
  std::shared_ptr<Vantorel::UnitCardProgression> unitCardProgression_;
  DataStructures::MultiBaseInt mergeTier_;
  std::shared_ptr<UnitCardConfig> unitConfig_;
  Engine::Vector2Int spawnGridIndex_;
  bool isSpawnPositionConfigured_ = false;
};

}  // namespace Vantorel
