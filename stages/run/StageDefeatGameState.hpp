#pragma once

#include "stages/run/RoomGameState.hpp"

namespace Vantorel {

// Registered with the others but never set: a lost stage goes through RoomDefeatGameState, which
// opens the same popup.
class StageDefeatGameState final : public RoomGameState {
 protected:
  Engine::Task<void> StateEnter() override;
};

}  // namespace Vantorel
