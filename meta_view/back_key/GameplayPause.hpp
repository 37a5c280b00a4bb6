#pragma once

#include "app_core/game_states/IGameState.hpp"

namespace Vantorel {

// Whether the battle may be paused, by its pause button or by the back key: only in a room
// state whose interaction flags hold the pause button.
class GameplayPause {
 public:
  static bool IsPauseAvailable(const IGameState* state);
  // The same for the current state of the gameplay state machine; false without one.
  static bool IsPauseAvailableInCurrentState();
};

}  // namespace Vantorel
