#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace BrannicGames::Gacha {

// Registers the gacha's content types: boxes, result groups, unit-card entries and the pity
// counters' configuration.
void RegisterGachaTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace BrannicGames::Gacha
