#pragma once

#include "stages/run/RoomGameState.hpp"

namespace Vantorel {

// A room was lost: entering it opens the defeat popup without waiting.
class RoomDefeatGameState final : public RoomGameState {
 protected:
  Engine::Task<void> StateEnter() override;
};

}  // namespace Vantorel
