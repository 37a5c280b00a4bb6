#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Mvp::PlayerLevel {

// Registers the player level's scene component, the HUD widget "PlayerLevelView".
void RegisterPlayerLevelTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Mvp::PlayerLevel
