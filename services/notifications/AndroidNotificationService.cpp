/*
 * Schedules, replaces and cancels notifications on one channel through the static notifications
 * SDK. The constructor compares the API level once and, where it suffices, registers the channel
 * and subscribes to arrivals. The scheduling, cancelling and status methods test the stored flag
 * before they touch the SDK, while the two permission methods do not. The SDK's event holds a
 * handler bound to this object, so the destructor has to take it off.
 */
#include "services/notifications/AndroidNotificationService.hpp"

#include "platform/async/Async.hpp"

namespace Notifications {
namespace {
using Sdk = Engine::Sdk::LocalNotificationsSdk;
}  // namespace

AndroidNotificationService::AndroidNotificationService(std::string channelId, std::string channelName,
                                                       std::string channelDescription) {
  // Copied here, not moved, because the parameter is needed again for the member below.
  androidNotificationChannel.id = channelId;
  androidNotificationChannel.name = std::move(channelName);
  androidNotificationChannel.description = std::move(channelDescription);
  isAPIVersionSupported = Sdk::ApiLevel() >= MinimumSupportedApiLevel;
  // On an unsupported device the member channelId stays empty. Its one reader,
  // SetLocalNotification, returns early there as well.
  if (!isAPIVersionSupported) return;
  this->channelId = std::move(channelId);
  Sdk::RegisterNotificationChannel(androidNotificationChannel);
  Sdk::OnNotificationReceived().Add(this, &AndroidNotificationService::OnNotificationReceived);
}

AndroidNotificationService::~AndroidNotificationService() {
  // The key has to name the same object and method as the Add in the constructor, or the handler
  // would not be matched.
  Sdk::OnNotificationReceived().Remove(
      Engine::HandlerKey::FromMember(this, &AndroidNotificationService::OnNotificationReceived));
}

void AndroidNotificationService::OnNotificationReceived(int id) { Sdk::CancelNotification(id); }

Engine::Task<void> AndroidNotificationService::RequestAuthorization() {
  // The request is started first, then the status is read once per frame while it is pending, so
  // the wait suspends the coroutine instead of blocking the game loop.
  Sdk::RequestPermission();
  while (Sdk::UserPermissionToPost() == Sdk::PermissionStatus::RequestPending) co_await Engine::Async::NextFrame();
}

NotificationAuthorizationStatus AndroidNotificationService::GetAuthorizationStatus() {
  switch (Sdk::UserPermissionToPost()) {
    case Sdk::PermissionStatus::Allowed:
      return NotificationAuthorizationStatus::Allowed;
    case Sdk::PermissionStatus::Denied:
      return NotificationAuthorizationStatus::Denied;
    case Sdk::PermissionStatus::DeniedDontAskAgain:
      return NotificationAuthorizationStatus::DeniedDontAskAgain;
    default:
      // Pending or blocked: the next start asks again.
      return NotificationAuthorizationStatus::NotRequested;
  }
}

void AndroidNotificationService::SetLocalNotification(int id, const std::string& title,
                                                      const std::string& description,
                                                      std::chrono::system_clock::time_point fireDate,
                                                      const std::string& smallIcon, const std::string& largeIcon,
                                                      int notificationStyle) {
  if (!isAPIVersionSupported) return;
  Sdk::Notification notification;
  notification.title = title;
  notification.text = description;
  notification.smallIcon = smallIcon;
  notification.largeIcon = largeIcon;
  notification.fireTime = fireDate;
  notification.style = notificationStyle;
  notification.number = 0;
  notification.shouldAutoCancel = true;
  // The id may already be in use. A delivered notification is cancelled and sent anew, a scheduled
  // one is updated in place, and in every other state, an unavailable status included, it is
  // simply sent.
  switch (Sdk::CheckScheduledNotificationStatus(id)) {
    case Sdk::NotificationStatus::Delivered:
      Sdk::CancelNotification(id);
      // Sending under the caller's own id lets later status checks, updates and cancellations find
      // the notification again.
      Sdk::SendNotificationWithExplicitID(notification, channelId, id);
      break;
    case Sdk::NotificationStatus::Scheduled:
      Sdk::UpdateScheduledNotification(id, notification, channelId);
      break;
    default:
      Sdk::SendNotificationWithExplicitID(notification, channelId, id);
      break;
  }
}

void AndroidNotificationService::CancelLocalNotification(int id) {
  if (isAPIVersionSupported) Sdk::CancelNotification(id);
}

void AndroidNotificationService::CancelAllNotifications() {
  if (isAPIVersionSupported) Sdk::CancelAllNotifications();
}

void AndroidNotificationService::CancelAllScheduledNotifications() {
  if (isAPIVersionSupported) Sdk::CancelAllScheduledNotifications();
}

std::map<int, int> AndroidNotificationService::GetNotificationsStatus(const std::vector<int>& ids) {
  std::map<int, int> statuses;
  // An empty map means either an unsupported device or an empty list of ids. On a supported device
  // an id with nothing on record still gets an entry, and a repeated id gets just one.
  if (!isAPIVersionSupported) return statuses;
  for (int id : ids) statuses[id] = static_cast<int>(Sdk::CheckScheduledNotificationStatus(id));
  return statuses;
}

}  // namespace Notifications
