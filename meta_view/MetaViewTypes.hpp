#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// The meta screens' content types (hub, popups, consent and first-play screens), registered for
// content loading. Each screen family adds its registrations to the one function here.
void RegisterMetaViewTypes(Engine::TypeRegistry& registry);

}  // namespace Vantorel
