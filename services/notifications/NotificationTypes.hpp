#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Mvp::LocalNotification {

// Registers the local-notification component "LocalNotification" and its configuration asset
// "LocalNotificationConfig".
void RegisterNotificationTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Mvp::LocalNotification
