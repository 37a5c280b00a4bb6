/*
 * Builds the spawn arguments of a unit and settles which grid cell it gets. The constructors share
 * one that stores card, progression and tier; the others then set a cell directly, from a world
 * position or by a random pick. All these routes end in SetSpawnGridIndex, which also raises the
 * flag that SpawnGridIndex checks before it answers.
 */
#include "battle/cards/BoardUnitArgs.hpp"

#include <stdexcept>
#include <utility>

#include "app_core/logger/GameLogTags.hpp"
#include "app_core/random_utils/WeightedRandomizer.hpp"
#include "battle/locator/BattleLogger.hpp"
#include "battle/stage_link/IGridController.hpp"

namespace Vantorel {

BoardUnitArgs::BoardUnitArgs(std::shared_ptr<Vantorel::UnitCardProgression> unitCardProgression,
                             DataStructures::MultiBaseInt tier, std::shared_ptr<UnitCardConfig> unitCardConfig)
    : unitCardProgression_(std::move(unitCardProgression)), mergeTier_(tier), unitConfig_(std::move(unitCardConfig)) {}

BoardUnitArgs::BoardUnitArgs(Engine::Vector2Int spawnGridIndex,
                             std::shared_ptr<Vantorel::UnitCardProgression> unitCardProgression,
                             DataStructures::MultiBaseInt mergeTier, std::shared_ptr<UnitCardConfig> unitCardConfig)
    : BoardUnitArgs(std::move(unitCardProgression), mergeTier, std::move(unitCardConfig)) {
  SetSpawnGridIndex(spawnGridIndex);
}

BoardUnitArgs::BoardUnitArgs(std::shared_ptr<Vantorel::UnitCardProgression> unitCardProgression,
                             Core::Units::Teams::Teams team, std::shared_ptr<UnitCardConfig> unitCardConfig,
                             const IGridController& gridController, DataStructures::MultiBaseInt mergeTier)
    : BoardUnitArgs(std::move(unitCardProgression), mergeTier, std::move(unitCardConfig)) {
  // Throws when the side is full, so this constructor never yields arguments without a cell. A
  // caller that can live with an unplaced unit uses the cell-less constructor and the Try method.
  GenerateNewRandomSpawnWorldPosition(team, gridController);
}

BoardUnitArgs::BoardUnitArgs(Engine::Vector3 spawnWorldPosition,
                             std::shared_ptr<Vantorel::UnitCardProgression> unitCardProgression,
                             DataStructures::MultiBaseInt mergeTier, std::shared_ptr<UnitCardConfig> unitCardConfig,
                             const IGridController& gridController)
    : BoardUnitArgs(std::move(unitCardProgression), mergeTier, std::move(unitCardConfig)) {
  SetupSpawnAttributes(spawnWorldPosition, gridController);
}

void BoardUnitArgs::SetupSpawnAttributes(Engine::Vector3 worldPosition, const IGridController& gridController) {
  SetSpawnGridIndex(gridController.FromWorldPositionToCellIndex(worldPosition));
}

namespace {

// Shared by the log entry and the exception so both name the same card and side. A null card gives
// an empty name between the quotes.
std::string NoFreeCellMessage(const std::shared_ptr<UnitCardConfig>& card, Core::Units::Teams::Teams team) {
  return "There is no free cell for card '" + (card ? card->ID() : std::string()) + "' on the " +
         Engine::EnumToString(team) + " side";
}

}  // namespace

void BoardUnitArgs::GenerateNewRandomSpawnWorldPosition(Core::Units::Teams::Teams team,
                                                        const IGridController& gridController) {
  // On a full side the Try method has already logged the error by the time this throws.
  if (!TryGenerateNewRandomSpawnWorldPosition(team, gridController)) {
    throw std::runtime_error(NoFreeCellMessage(unitConfig_, team));
  }
}

bool BoardUnitArgs::TryGenerateNewRandomSpawnWorldPosition(Core::Units::Teams::Teams team,
                                                           const IGridController& gridController) {
  // Without a card there is no role to match, so the search runs as Neutral.
  const UnitRoles role = unitConfig_ ? unitConfig_->Role() : UnitRoles::Neutral;
  // The grid proposes the candidate positions for this side and role; the shuffle decides their
  // order, and only the first one is used.
  const std::vector<Engine::Vector2> positions =
      ::RandomUtils::WeightedRandomizer::Shuffle(gridController.GetPossiblePositionsByPriority(team, role, true));
  if (positions.empty()) {
    Core::Units::BattleLogger()->LogError(BrannicGames::GameLogTags::BOARDUNIT,
                                          NoFreeCellMessage(unitConfig_, team) + "; the unit is not placed");
    // Returns before any member is written, so a cell set earlier stays as it was.
    return false;
  }
  // The candidates are flat positions, so z is filled with 0 and the grid turns the point back
  // into a cell index.
  SetupSpawnAttributes(Engine::Vector3{positions.front().x, positions.front().y, 0.0f}, gridController);
  return true;
}

Engine::Vector2Int BoardUnitArgs::SpawnGridIndex() const {
  // The flag is needed because the index alone can't tell a chosen cell from one that was never
  // set.
  if (!isSpawnPositionConfigured_) {
    throw std::logic_error(
        "SpawnGridIndex currently does not have a valid value. Set it first! Maybe you are using an untreated "
        "serialized object");
  }
  return spawnGridIndex_;
}

void BoardUnitArgs::SetSpawnGridIndex(Engine::Vector2Int gridIndex) {
  spawnGridIndex_ = gridIndex;
  isSpawnPositionConfigured_ = true;
}

}  // namespace Vantorel
