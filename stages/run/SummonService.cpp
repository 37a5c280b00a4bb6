#include "stages/run/SummonService.hpp"

#include <exception>

#include "app_core/logger/GameLogTags.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/BoardUnitArgs.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle/stage_link/IGridController.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "stages/run/EncounterConfig.hpp"
#include "stages/run/RunLog.hpp"
#include "stages/run/StageConfig.hpp"

namespace Vantorel {

using Core::Units::Teams::Teams;

SummonService::SummonService(std::shared_ptr<IStageService> stageService,
                             std::shared_ptr<Core::Units::IBoardUnitsService> boardUnitsService)
    : stageService(std::move(stageService)), boardUnitsService(std::move(boardUnitsService)) {
  this->stageService->OnRoomStarted().Add(this, &SummonService::ResetSummonCount);
  this->stageService->OnStageStarted().Add(this, &SummonService::ClearImpossibleSummonCallbacks);
  this->stageService->OnRoomFinished().Add(this, &SummonService::ClearImpossibleSummonCallbacksOnRoomFinished);
}

SummonService::~SummonService() {
  stageService->OnRoomStarted().Remove(this, &SummonService::ResetSummonCount);
  stageService->OnStageStarted().Remove(this, &SummonService::ClearImpossibleSummonCallbacks);
  stageService->OnRoomFinished().Remove(this, &SummonService::ClearImpossibleSummonCallbacksOnRoomFinished);
}

int SummonService::GetMaxSummonCountForCurrentRoom() const {
  return stageService->CurrentRoom().Encounter()->BaseMaxSummonCount();
}

int SummonService::GetSummonDrawSizeForCurrentRoom() const {
  return stageService->CurrentRoom().Encounter()->SummonDrawCount();
}

Engine::Task<bool> SummonService::TrySummonUnit(std::shared_ptr<UnitCard> unitCard) {
  auto self = shared_from_this();
  std::shared_ptr<IGridController> grid = gridController;
  if (!grid || !grid->IsThereAvailableTeamTile(Teams::Player)) co_return false;
  // The cell is chosen before the spawn and taken only after it: a second summon meanwhile
  // could choose the same cell, so it is refused instead.
  if (isTryingToSummonUnit) co_return false;
  BoardUnitArgs args(unitCard->CurrentPlayerUnitCardProgression(), 0, unitCard->CardConfig());
  if (!args.TryGenerateNewRandomSpawnWorldPosition(Teams::Player, *grid)) co_return false;

  isTryingToSummonUnit = true;
  --currentSummonCount;
  Engine::Ref<Core::Units::BoardUnit> unit;
  std::exception_ptr failure;
  try {
    unit = co_await boardUnitsService->SpawnBoardUnit(args, Teams::Player, Core::Units::BoardUnitSpawnOrigin::Summon,
                                                      std::nullopt);
  } catch (...) {
    failure = std::current_exception();
  }
  isTryingToSummonUnit = false;
  if (failure) {
    // Nothing was placed: the summon is given back.
    ++currentSummonCount;
    std::rethrow_exception(failure);
  }
  if (!unit) {
    // The board refused the unit (it holds the most it can move): the summon is given back.
    ++currentSummonCount;
    co_return false;
  }

  if (!grid->TryToPutAtPosition(args.SpawnGridIndex(), unit.Get())) {
    // The chosen cell was taken while the unit spawned (a unit dropped there): another free cell.
    const bool placed = args.TryGenerateNewRandomSpawnWorldPosition(Teams::Player, *grid) &&
                        grid->TryToPutAtPosition(args.SpawnGridIndex(), unit.Get());
    if (!placed) {
      RunLog::Error(BrannicGames::GameLogTags::STAGE,
                    "The summoned unit " + unitCard->CardConfig()->ID() + " found no free player cell");
    }
  }
  onUnitSummoned.Invoke();
  co_return true;
}

Engine::Task<bool> SummonService::TrySummonUnit(const UnitCardConfig& cardConfig) {
  auto self = shared_from_this();
  auto cards = ServiceLocator::GameServices::GetService<ICardService>();
  std::shared_ptr<UnitCard> unitCard;
  // The card service holds a card for every configuration; only the player's own may be summoned.
  if (!cards || !cards->IsCardOwned(cardConfig.ID()) || !cards->TryGetUnitCard(cardConfig, unitCard)) co_return false;
  co_return co_await TrySummonUnit(unitCard);
}

void SummonService::AddCallbackForImpossibleSummonFeedback(std::function<void()> callback) {
  if (callback) impossibleSummonCallbacks.push_back(std::move(callback));
}

void SummonService::ShowImpossibleSummonFeedback() {
  // A callback may add another; only those kept when the feedback began run.
  const auto callbacks = impossibleSummonCallbacks;
  for (const auto& callback : callbacks) callback();
}

void SummonService::ResetSummonCount() { currentSummonCount = GetMaxSummonCountForCurrentRoom(); }

void SummonService::ClearImpossibleSummonCallbacks() { impossibleSummonCallbacks.clear(); }

void SummonService::ClearImpossibleSummonCallbacksOnRoomFinished(bool) { ClearImpossibleSummonCallbacks(); }

}  // namespace Vantorel
