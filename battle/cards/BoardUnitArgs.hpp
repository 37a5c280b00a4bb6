#pragma once

#include <memory>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "battle/cards/UnitCardProgression.hpp"
#include "battle/teams/Teams.hpp"
#include "platform/core/Vector.hpp"

namespace Vantorel {

class IGridController;

// What the board-units service needs to spawn one unit: its card, progression, merge tier and
// grid cell. The stage work adds the constructors that pick a free cell.
class BoardUnitArgs {
 public:
  BoardUnitArgs() = default;
  // No cell yet.
  BoardUnitArgs(std::shared_ptr<Vantorel::UnitCardProgression> unitCardProgression, DataStructures::MultiBaseInt tier,
                std::shared_ptr<UnitCardConfig> unitCardConfig);
  // On a random free cell of the team's side (see GenerateNewRandomSpawnWorldPosition).
  BoardUnitArgs(std::shared_ptr<Vantorel::UnitCardProgression> unitCardProgression, Core::Units::Teams::Teams team,
                std::shared_ptr<UnitCardConfig> unitCardConfig, const IGridController& gridController,
                DataStructures::MultiBaseInt mergeTier);
  // On the cell that contains the world position.
  BoardUnitArgs(Engine::Vector3 spawnWorldPosition, std::shared_ptr<Vantorel::UnitCardProgression> unitCardProgression,
                DataStructures::MultiBaseInt mergeTier, std::shared_ptr<UnitCardConfig> unitCardConfig,
                const IGridController& gridController);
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
  // The cell of the grid that contains the world position.
  void SetupSpawnAttributes(Engine::Vector3 worldPosition, const IGridController& gridController);

  // A random free cell of the team's side that suits the card's role (else a role-free cell,
  // else any free cell of the side). std::runtime_error when the side has no free cell.
  void GenerateNewRandomSpawnWorldPosition(Core::Units::Teams::Teams team, const IGridController& gridController);
  // The same, but a side without a free cell leaves the arguments without a cell and answers
  // false, so that a room with more units than cells places what fits instead of stopping.
  bool TryGenerateNewRandomSpawnWorldPosition(Core::Units::Teams::Teams team, const IGridController& gridController);

 private:
  std::shared_ptr<Vantorel::UnitCardProgression> unitCardProgression_;
  DataStructures::MultiBaseInt mergeTier_;
  std::shared_ptr<UnitCardConfig> unitConfig_;
  Engine::Vector2Int spawnGridIndex_;
  bool isSpawnPositionConfigured_ = false;
};

}  // namespace Vantorel
