#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// Registers the stage configuration assets ("StageConfig", "EncounterConfig",
// "RoomProfileConfig") and the merge service's type for content loading.
void RegisterRunTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel
