#pragma once

#include <string>

#include "app_core/game_states/IGameState.hpp"

namespace Vantorel {

// The class name of a state object, without its namespaces ("CombatGameState"), for log lines.
std::string StateClassName(const IGameState& state);

}  // namespace Vantorel
