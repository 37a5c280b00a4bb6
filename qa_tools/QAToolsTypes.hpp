#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// The QA tools' screen components, registered for content loading.
void RegisterQAToolsTypes(Engine::TypeRegistry& registry);

// Every tester action of the QA tools (console, build information, time scale, credit steppers,
// the bug-report page's button) and of the lower subsystems that offer some, for the tester
// panel and for calls by name. Call once at start-up of a development build.
void RegisterAllTesterActions();

}  // namespace Vantorel
