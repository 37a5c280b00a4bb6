/*
 * Forwards each notification call to one owned implementation held through the common interface.
 * The forwarding methods add no checks and keep no state; the API-level test, the mapping of
 * permission answers and the replacing of an id in use happen in the implementation. Create exists
 * beside the constructor because waiting for the player's answer needs a coroutine.
 */
#pragma once

#include <memory>
#include <string>

#include "services/notifications/AndroidNotificationService.hpp"
#include "services/notifications/INotificationService.hpp"

namespace Notifications {

// The game's notification service: every operation goes to the phone's implementation.
class NotificationService : public INotificationService {
 public:
  // Constructing directly never asks for the permission; that is left to Create or to a later
  // RequestAuthorization.
  NotificationService(const std::string& channelId, const std::string& channelName,
                      const std::string& channelDescription);

  // Made, and the player asked for the permission when it was never answered and asked for.
  static Engine::Task<std::shared_ptr<NotificationService>> Create(std::string channelId, std::string channelName,
                                                                   std::string channelDescription,
                                                                   bool requestAuthorization);

  // The implementation's own task is handed on, so awaiting it waits for the player's answer.
  Engine::Task<void> RequestAuthorization() override { return platformNotificationService->RequestAuthorization(); }
  // Nothing is cached here: each call asks the implementation again, so a changed permission shows
  // at the next call.
  NotificationAuthorizationStatus GetAuthorizationStatus() override {
    return platformNotificationService->GetAuthorizationStatus();
  }
  void SetLocalNotification(int id, const std::string& title, const std::string& description,
                            std::chrono::system_clock::time_point fireDate, const std::string& smallIcon,
                            const std::string& largeIcon, int notificationStyle) override {
    platformNotificationService->SetLocalNotification(id, title, description, fireDate, smallIcon, largeIcon,
                                                      notificationStyle);
  }
  // On a device below the minimum API level this and the two calls below do nothing and give no
  // sign of it.
  void CancelLocalNotification(int id) override { platformNotificationService->CancelLocalNotification(id); }
  void CancelAllNotifications() override { platformNotificationService->CancelAllNotifications(); }
  void CancelAllScheduledNotifications() override { platformNotificationService->CancelAllScheduledNotifications(); }
  std::map<int, int> GetNotificationsStatus(const std::vector<int>& ids) override {
    return platformNotificationService->GetNotificationsStatus(ids);
  }

 private:
  // Set by the constructor and not replaced afterwards, so the forwarding methods use it without a
  // null check. Destroying the wrapper destroys the implementation, which ends its subscription to
  // arrivals.
  std::unique_ptr<INotificationService> platformNotificationService;
};

}  // namespace Notifications
