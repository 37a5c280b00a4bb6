#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/events/Event.hpp"

namespace Engine::Sdk {

// Stand-in for the phone's local-notification facility: channels, notifications scheduled under
// explicit ids, their status, cancelling, the permission to post and a notice for notifications
// that arrive while the app runs. It shows nothing: it keeps the schedule in memory on the
// device clock (DeviceClock), so tests can move time on and read what would have been shown.
// Main thread only.
class LocalNotificationsSdk {
 public:
  LocalNotificationsSdk() = delete;

  struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // default importance
    std::string group;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    bool canBypassDnd = false;
  };

  struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
    int style = 0;
    int number = 0;
    bool shouldAutoCancel = false;
  };

  enum class NotificationStatus : int32_t { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

  enum class PermissionStatus : int32_t {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    RequestPending = 4,
    NotificationsBlockedForApp = 5,
  };

  struct Entry {
    int id = 0;
    std::string channelId;
    Notification notification;
  };

  static int ApiLevel();
  static void SetApiLevel(int level);

  static void RegisterNotificationChannel(const NotificationChannel& channel);
  static std::vector<NotificationChannel> Channels();

  // Schedules under the id, replacing whatever the id held.
  static void SendNotificationWithExplicitID(const Notification& notification, const std::string& channelId, int id);
  // Replaces the scheduled notification of the id; one that is not scheduled is left alone.
  static void UpdateScheduledNotification(int id, const Notification& notification, const std::string& channelId);
  static NotificationStatus CheckScheduledNotificationStatus(int id);
  // Takes the id away, whether scheduled or shown.
  static void CancelNotification(int id);
  static void CancelAllNotifications();
  static void CancelAllScheduledNotifications();

  // The permission to post as the device holds it.
  static PermissionStatus UserPermissionToPost();
  // Asks the player: the status turns RequestPending until the test answers, or at once to the
  // answer set with AnswerPermissionRequestsWith.
  static void RequestPermission();
  static void AnswerPermissionRequest(PermissionStatus answer);
  static void AnswerPermissionRequestsWith(PermissionStatus answer);
  static void SetPermission(PermissionStatus status);
  static int PermissionRequestCount();

  // Raised with the id of each notification of the app that is shown while the app runs.
  static Event<int>& OnNotificationReceived();
  // Shows every scheduled notification whose time has come on the device clock; with the app
  // running, OnNotificationReceived is raised for each.
  static void DeliverDue(bool appRunning);

  static std::vector<Entry> Scheduled();
  static std::vector<Entry> Shown();
  // Every call that changed the schedule, in order: "send 3", "replace 3", "cancel 3",
  // "cancel all", "cancel all scheduled".
  static std::vector<std::string> Calls();

  // Back to a fresh device: API level 33, nothing registered, nothing requested.
  static void Reset();
};

}  // namespace Engine::Sdk
