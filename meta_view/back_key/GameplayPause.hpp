#pragma once

#include <cstdint>

#include "app_core/game_states/IGameState.hpp"

namespace Vantorel {

// A gameplay state of a room that says what the player may use while it runs (bit flags: grid 2,
// summon buttons 4, start-fight button 8, pause button 16, match options 32). The room states of
// a stage run implement it.
class IRoomInteractionState {
 public:
  virtual ~IRoomInteractionState() = default;
  virtual int32_t InteractionFlags() const = 0;
};

// Whether the battle may be paused (by its pause button or the back key).
class GameplayPause {
 public:
  static constexpr int32_t OnlyPauseButton = 16;

  // True exactly for a room state whose flags hold the pause button.
  static bool IsPauseAvailable(const IGameState* state);
  // The same for the current state of the gameplay state machine; false without one.
  static bool IsPauseAvailableInCurrentState();
};

}  // namespace Vantorel
