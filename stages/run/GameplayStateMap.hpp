#pragma once

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"

namespace Vantorel {

// One instance of each of the nine gameplay states under its value, for the game-state machine
// that start-up registers as GameStatesService<GameStateNames>.
GameStatesService<GameStateNames>::StateMap CreateGameplayStateMap();

}  // namespace Vantorel
