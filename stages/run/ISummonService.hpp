#pragma once

#include <functional>
#include <memory>

#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel {

class IGridController;
class UnitCard;
class UnitCardConfig;

// The summons the player has left in the current room, and the turning of a chosen card into a
// player unit on the preparation grid. Main thread only.
class ISummonService {
 public:
  virtual ~ISummonService() = default;

  virtual int RemainingSummonsCount() const = 0;
  virtual bool HasSummonsLeft() const = 0;
  // A summon's spawn is running.
  virtual bool IsTryingToSummonUnit() const = 0;
  // Raised after each summon that put its unit on the grid.
  virtual Engine::Event<>& OnUnitSummoned() = 0;
  // The current room's grid; the stage controller hands over each room's.
  virtual void SetGridControllerReference(std::shared_ptr<IGridController> gridController) = 0;
  // The current room encounter's summons.
  virtual int GetMaxSummonCountForCurrentRoom() const = 0;
  // How many cards a summon offers: the encounter's draw count within 1..3.
  virtual int GetSummonDrawSizeForCurrentRoom() const = 0;
  // Spawns the card's unit on a free player cell suited to its role and spends a summon. False,
  // with nothing spent, when no player cell is free or another summon is still spawning; a spawn
  // that fails gives the summon back and fails the task.
  virtual Engine::Task<bool> TrySummonUnit(std::shared_ptr<UnitCard> unitCard) = 0;
  // The same for the player's card of that configuration; false when the player has none.
  virtual Engine::Task<bool> TrySummonUnit(const UnitCardConfig& cardConfig) = 0;
  // Kept until the next stage start or room end; an empty callback is ignored.
  virtual void AddCallbackForImpossibleSummonFeedback(std::function<void()> callback) = 0;
  // Runs every kept callback in the order they were added.
  virtual void ShowImpossibleSummonFeedback() = 0;
};

}  // namespace Vantorel
