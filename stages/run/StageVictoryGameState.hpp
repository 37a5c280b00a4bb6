#pragma once

#include "stages/run/RoomGameState.hpp"

namespace Vantorel {

// The last room was won: entering it opens the victory popup without waiting.
class StageVictoryGameState final : public RoomGameState {
 protected:
  Engine::Task<void> StateEnter() override;
};

}  // namespace Vantorel
