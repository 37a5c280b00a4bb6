/*
 * Keeps the count of summons left in the room and turns a unit card into a unit on the player's
 * side of the grid. The stage service's events drive it: a room start refills the count from the
 * room's encounter, while a stage start or a room finish drops the impossible-summon callbacks. A
 * summon needs a grid controller set beforehand.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/events/Event.hpp"
#include "stages/run/ISummonService.hpp"

namespace Vantorel {

class IStageService;
namespace Core::Units {
class IBoardUnitsService;
}

// The room's summons: granted when a room starts, spent one per summoned unit. Registered by
// start-up as ISummonService; made through std::make_shared (a summon keeps it alive while it
// spawns).
class SummonService final : public ISummonService, public std::enable_shared_from_this<SummonService> {
 public:
  SummonService(std::shared_ptr<IStageService> stageService,
                std::shared_ptr<Core::Units::IBoardUnitsService> boardUnitsService);
  // Removes the three handlers the constructor added with a raw this pointer.
  ~SummonService() override;
  SummonService(const SummonService&) = delete;
  SummonService& operator=(const SummonService&) = delete;

  int RemainingSummonsCount() const override { return currentSummonCount; }
  bool HasSummonsLeft() const override { return currentSummonCount > 0; }
  bool IsTryingToSummonUnit() const override { return isTryingToSummonUnit; }
  Engine::Event<>& OnUnitSummoned() override { return onUnitSummoned; }
  void SetGridControllerReference(std::shared_ptr<IGridController> reference) override {
    gridController = std::move(reference);
  }
  int GetMaxSummonCountForCurrentRoom() const override;
  int GetSummonDrawSizeForCurrentRoom() const override;
  Engine::Task<bool> TrySummonUnit(std::shared_ptr<UnitCard> unitCard) override;
  Engine::Task<bool> TrySummonUnit(const UnitCardConfig& cardConfig) override;
  void AddCallbackForImpossibleSummonFeedback(std::function<void()> callback) override;
  void ShowImpossibleSummonFeedback() override;

 private:
  void ResetSummonCount();
  void ClearImpossibleSummonCallbacks();
  void ClearImpossibleSummonCallbacksOnRoomFinished(bool);

  std::shared_ptr<IStageService> stageService;
  std::shared_ptr<Core::Units::IBoardUnitsService> boardUnitsService;
  // Lowered before the spawn is awaited: with 3 left it reads 2 meanwhile, and 3 again if the
  // spawn fails.
  int currentSummonCount = 0;
  bool isTryingToSummonUnit = false;
  // While null, TrySummonUnit returns false.
  std::shared_ptr<IGridController> gridController;
  std::vector<std::function<void()>> impossibleSummonCallbacks;
  Engine::Event<> onUnitSummoned;
};

}  // namespace Vantorel
