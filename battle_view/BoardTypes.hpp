#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// Registers the battle screen's components for content loading: the board (drag and drop, the
// grid), the HUD's popups and progression views, the units' overhead views and the arena's
// sorting and tinting helpers.
void RegisterBoardTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel
