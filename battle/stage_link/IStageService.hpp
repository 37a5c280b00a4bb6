#pragma once

#include "battle/entities/Teams.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel {

// The stage run in progress. This holds only what the battle needs of it so far; the stage
// service work completes the interface.
class IStageService {
 public:
  virtual ~IStageService() = default;

  // Adds to the damage taken by a team during the stage: Player and Enemies have a counter
  // each; any other team changes nothing.
  virtual void IncrementCumulativeDamageReceived(Core::Units::Teams::Teams team, float increment) = 0;

  // Raised when an encounter ends, before the game state leaves Combat: effects that run for a
  // while end with it.
  virtual Engine::Event<>& OnEncounterFinished() = 0;
};

}  // namespace Vantorel
