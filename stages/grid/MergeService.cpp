/*
 * Decides whether two board units can merge and carries the merge out by spawning a replacement
 * one tier higher. TryMergeUnits runs the check and then MergeUnits, while GetMergeableUnits
 * applies the same check across a team. MergeUnits relies on its caller having checked the pair.
 */
#include "stages/grid/MergeService.hpp"

#include <optional>

#include "app_core/constants/GameConstants.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/BoardUnitArgs.hpp"
#include "battle/stage_link/IGridController.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel {

namespace {

bool IsPresent(const Core::Units::BoardUnit* unit) { return unit != nullptr && !unit->IsDestroyed(); }

}  // namespace

Engine::Task<std::shared_ptr<MergeService>> MergeService::Create() { co_return std::make_shared<MergeService>(); }

// Counts from zero: a unit at zero-based tier 1 yields zero-based tier 2.
DataStructures::MultiBaseInt MergeService::GetMergeResultingTier(const BoardUnit& boardUnit) {
  return DataStructures::MultiBaseInt(boardUnit.Tier().ZeroBasedValue() + 1);
}

// Presence is tested first because the later tests dereference both units. The tier cap is tested
// on one unit only, which suffices since the last line demands equal tiers. If the cap were 3,
// tiers 2 and 2 would merge, but 3 and 3 or 2 and 1 would not.
bool MergeService::IsMergePossible(const BoardUnit* a, const BoardUnit* b) const {
  if (!IsPresent(a) || !IsPresent(b)) return false;
  if (a->team() != b->team()) return false;
  if (a == b) return false;
  if (!a->UnitCardConfig() || !b->UnitCardConfig() || !a->UnitCardConfig()->Equals(*b->UnitCardConfig())) return false;
  if (a->Tier().ZeroBasedValue() >= ::Constants::GameConstants::Units::MaxMergeTier) return false;
  return a->Tier().ZeroBasedValue() == b->Tier().ZeroBasedValue();
}

Engine::Task<Core::Units::BoardUnit*> MergeService::MergeUnits(BoardUnit* moved, BoardUnit* standing,
                                                               const IGridController& gridController) {
  moved->DestroyEntity();
  // Everything the new unit needs is taken from the standing unit before the suspension below,
  // while that unit is known to exist.
  BoardUnitArgs args(standing->UnitCardProgression(), GetMergeResultingTier(*standing), standing->UnitCardConfig());
  const Engine::Vector2 at = standing->GetLogicPosition();
  args.SetupSpawnAttributes(Engine::Vector3{at.x, at.y, 0.0f}, gridController);
  const auto team = standing->team();
  Engine::Ref<BoardUnit> standingRef(standing);
  auto units = ServiceLocator::GameServices::GetService<Core::Units::IBoardUnitsService>();
  Engine::Ref<BoardUnit> merged =
      co_await units->SpawnBoardUnit(std::move(args), team, Core::Units::BoardUnitSpawnOrigin::Merge, std::nullopt);
  // The standing unit may have been destroyed while the spawn was awaited, so it is reached again
  // through the reference rather than the raw pointer.
  if (BoardUnit* still = standingRef.Get()) still->DestroyEntity();
  co_return merged.Get();
}

Engine::Task<std::pair<bool, Core::Units::BoardUnit*>> MergeService::TryMergeUnits(BoardUnit* input1, BoardUnit* input2,
                                                                                  const IGridController& gridController) {
  if (!IsMergePossible(input1, input2)) co_return std::pair<bool, BoardUnit*>{false, nullptr};
  BoardUnit* merged = co_await MergeUnits(input1, input2, gridController);
  // True means the pair passed the check; the unit beside it can still be null if the spawned one
  // no longer resolves.
  co_return std::pair<bool, BoardUnit*>{true, merged};
}

void MergeService::GetMergeableUnits(const BoardUnit* unit, std::vector<BoardUnit*>& mergeable,
                                     std::vector<BoardUnit*>& notMergeable) const {
  // Cleared before the early returns, so old entries never survive when the unit is absent or no
  // service is registered.
  mergeable.clear();
  notMergeable.clear();
  if (!IsPresent(unit)) return;
  auto units = ServiceLocator::GameServices::GetService<Core::Units::IBoardUnitsService>();
  if (!units) return;
  for (BoardUnit* other : units->GetTeamUnits(unit->team(), unit, true)) {
    (IsMergePossible(unit, other) ? mergeable : notMergeable).push_back(other);
  }
}

}  // namespace Vantorel
