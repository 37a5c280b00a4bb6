#pragma once

#include <string>

#include "platform/events/Event.hpp"
#include "platform/sdk/notifications/LocalNotificationsSdk.hpp"
#include "services/notifications/INotificationService.hpp"

namespace Notifications {

// The phone's notifications on one channel. Devices at API level 24 or below are left alone:
// nothing is scheduled or cancelled there (the permission still works). A notification of the
// app that arrives while the app runs is taken away at once, so it does not stay in the list.
class AndroidNotificationService : public INotificationService {
 public:
  static constexpr int MinimumSupportedApiLevel = 25;

  AndroidNotificationService(std::string channelId, std::string channelName, std::string channelDescription);
  ~AndroidNotificationService() override;
  AndroidNotificationService(const AndroidNotificationService&) = delete;
  AndroidNotificationService& operator=(const AndroidNotificationService&) = delete;

  Engine::Task<void> RequestAuthorization() override;
  NotificationAuthorizationStatus GetAuthorizationStatus() override;
  void SetLocalNotification(int id, const std::string& title, const std::string& description,
                            std::chrono::system_clock::time_point fireDate, const std::string& smallIcon,
                            const std::string& largeIcon, int notificationStyle) override;
  void CancelLocalNotification(int id) override;
  void CancelAllNotifications() override;
  void CancelAllScheduledNotifications() override;
  std::map<int, int> GetNotificationsStatus(const std::vector<int>& ids) override;

  bool IsApiVersionSupported() const { return isAPIVersionSupported; }

 private:
  void OnNotificationReceived(int id);

  std::string channelId;
  Engine::Sdk::LocalNotificationsSdk::NotificationChannel androidNotificationChannel;
  bool isAPIVersionSupported = false;
};

}  // namespace Notifications
