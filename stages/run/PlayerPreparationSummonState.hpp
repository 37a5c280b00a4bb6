#pragma once

#include "stages/run/RoomGameState.hpp"

namespace Vantorel {

// The player summons the room's units: entering it opens the summon popup, which stays open
// through the grid preparation.
class PlayerPreparationSummonState final : public RoomGameState {
 public:
  StateInteractionDefinition InteractionDefinition() const override {
    return StateInteractionDefinition::PreparationSummon;
  }

 protected:
  Engine::Task<void> StateEnter() override;
};

}  // namespace Vantorel
