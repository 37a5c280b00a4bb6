/*
 * Ties two classes to text names in the registry; the names are separate literals, so renaming a
 * class leaves them unchanged.
 */
#include "services/notifications/NotificationTypes.hpp"

#include "services/notifications/LocalNotification.hpp"
#include "services/notifications/LocalNotificationConfig.hpp"

namespace Mvp::LocalNotification {

void RegisterNotificationTypes(Engine::TypeRegistry& registry) {
  registry.Register<LocalNotification>("LocalNotification");
  registry.Register<LocalNotificationConfig>("LocalNotificationConfig");
}

}  // namespace Mvp::LocalNotification
