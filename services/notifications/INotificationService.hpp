#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "services/notifications/NotificationAuthorizationStatus.hpp"

namespace Notifications {

// The device's local notifications as the game uses them. Statuses are the device's: -1
// unavailable, 0 nothing on record, 1 scheduled, 2 shown.
class INotificationService {
 public:
  virtual ~INotificationService() = default;

  // Asks the player for the permission to post and completes once the answer is in.
  virtual Engine::Task<void> RequestAuthorization() = 0;
  virtual NotificationAuthorizationStatus GetAuthorizationStatus() = 0;
  virtual void SetLocalNotification(int id, const std::string& title, const std::string& description,
                                    std::chrono::system_clock::time_point fireDate, const std::string& smallIcon,
                                    const std::string& largeIcon, int notificationStyle) = 0;
  virtual void CancelLocalNotification(int id) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual std::map<int, int> GetNotificationsStatus(const std::vector<int>& ids) = 0;
};

}  // namespace Notifications
