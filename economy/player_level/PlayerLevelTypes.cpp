/*
 * Hands PlayerLevelView to the given type registry through the engine's registration macro.
 */
#include "economy/player_level/PlayerLevelTypes.hpp"

#include "economy/player_level/PlayerLevelView.hpp"

namespace Mvp::PlayerLevel {

void RegisterPlayerLevelTypes(Engine::TypeRegistry& registry) { ENGINE_REGISTER_TYPE(registry, PlayerLevelView); }

}  // namespace Mvp::PlayerLevel
