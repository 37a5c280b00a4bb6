#pragma once

#include "stages/run/RoomGameState.hpp"

namespace Vantorel {

// The player arranges the units before the fight: leaving it closes the summon popup without
// waiting.
class PlayerPreparationGridState final : public RoomGameState {
 public:
  StateInteractionDefinition InteractionDefinition() const override {
    return StateInteractionDefinition::PreparationGrid;
  }

 protected:
  Engine::Task<void> StateExit() override;
};

}  // namespace Vantorel
