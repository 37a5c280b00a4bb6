#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace BrannicGames::Firebase {

// The content types of the remote configuration (its built-in resources).
void RegisterRemoteConfigTypes(Engine::TypeRegistry& registry);

}  // namespace BrannicGames::Firebase
