#pragma once

#include "stages/run/RoomGameState.hpp"

namespace Vantorel {

// A room's grid, visuals and units are being placed.
class RoomSetupGameState final : public RoomGameState {
};

}  // namespace Vantorel
