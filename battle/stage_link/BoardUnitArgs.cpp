/*
 * Carries a unit's spawn data, with the cell optional: a flag, not a special index, records
 * whether one was set, so cell (0, 0) stays an ordinary value.
 */
#include "battle/stage_link/BoardUnitArgs.hpp"

#include <stdexcept>
#include <utility>

namespace Vantorel {

BoardUnitArgs::BoardUnitArgs(std::shared_ptr<Vantorel::UnitCardProgression> unitCardProgression,
                             DataStructures::MultiBaseInt tier, std::shared_ptr<UnitCardConfig> unitCardConfig)
    : unitCardProgression_(std::move(unitCardProgression)), mergeTier_(tier), unitConfig_(std::move(unitCardConfig)) {}

BoardUnitArgs::BoardUnitArgs(Engine::Vector2Int spawnGridIndex,
                             std::shared_ptr<Vantorel::UnitCardProgression> unitCardProgression,
                             DataStructures::MultiBaseInt mergeTier, std::shared_ptr<UnitCardConfig> unitCardConfig)
    : BoardUnitArgs(std::move(unitCardProgression), mergeTier, std::move(unitCardConfig)) {
  // The delegated constructor leaves the cell unset. Going through the setter raises the flag
  // together with the index; assigning spawnGridIndex_ alone would leave SpawnGridIndex()
  // throwing.
  SetSpawnGridIndex(spawnGridIndex);
}

Engine::Vector2Int BoardUnitArgs::SpawnGridIndex() const {
  if (!isSpawnPositionConfigured_) {
    throw std::logic_error(
        "SpawnGridIndex currently does not have a valid value. Set it first! Maybe you are using an untreated "
        "serialized object");
  }
  return spawnGridIndex_;
}

// May be called again: the last cell wins, and no method turns the flag back off.
void BoardUnitArgs::SetSpawnGridIndex(Engine::Vector2Int gridIndex) {
  spawnGridIndex_ = gridIndex;
  isSpawnPositionConfigured_ = true;
}

}  // namespace Vantorel
