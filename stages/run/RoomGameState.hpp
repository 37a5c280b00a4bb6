#pragma once

#include "app_core/game_states/GameState.hpp"
#include "stages/run/StateInteractionDefinition.hpp"

namespace Vantorel {

// The base of the nine gameplay states: a game state that also tells the battle screens which
// controls the player may use while it is current.
class RoomGameState : public GameState {
 public:
  virtual StateInteractionDefinition InteractionDefinition() const { return StateInteractionDefinition::None; }
};

}  // namespace Vantorel
