#pragma once

#include "stages/run/RoomGameState.hpp"

namespace Vantorel {

// A room that was not the last was won.
class RoomVictoryGameState final : public RoomGameState {
};

}  // namespace Vantorel
