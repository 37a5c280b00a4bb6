/*
 * Simulates a phone's notification store in one static Device. A notification enters the scheduled
 * map under its id, and DeliverDue moves it to the shown map once the device clock has reached its
 * fire time. An id sits in at most one of the two maps, which is what lets a status be read by
 * looking in one and then the other. Nothing here runs on a timer, so time passing has no effect
 * until DeliverDue is called.
 */
#include "platform/sdk/notifications/LocalNotificationsSdk.hpp"

#include <algorithm>
#include <optional>

#include "platform/net/DeviceClock.hpp"

namespace Engine::Sdk {
namespace {

using Status = LocalNotificationsSdk::NotificationStatus;
using Permission = LocalNotificationsSdk::PermissionStatus;

struct Device {
  int apiLevel = 33;
  std::vector<LocalNotificationsSdk::NotificationChannel> channels;
  std::map<int, LocalNotificationsSdk::Entry> scheduled;
  std::map<int, LocalNotificationsSdk::Entry> shown;
  std::vector<std::string> calls;
  Permission permission = Permission::NotRequested;
  // While empty, a request stays pending. Once set, it answers each later request until Reset.
  std::optional<Permission> automaticAnswer;
  int requests = 0;
};

Device& State() {
  static Device device;
  return device;
}

// The map is ordered by id, so the list is too, whatever the order of scheduling or fire times.
std::vector<LocalNotificationsSdk::Entry> Values(const std::map<int, LocalNotificationsSdk::Entry>& entries) {
  std::vector<LocalNotificationsSdk::Entry> values;
  values.reserve(entries.size());
  for (const auto& [id, entry] : entries) values.push_back(entry);
  return values;
}

}  // namespace

int LocalNotificationsSdk::ApiLevel() { return State().apiLevel; }
void LocalNotificationsSdk::SetApiLevel(int level) { State().apiLevel = level; }

void LocalNotificationsSdk::RegisterNotificationChannel(const NotificationChannel& channel) {
  auto& channels = State().channels;
  // Ids stay unique: registering a known id overwrites that channel in place and keeps its
  // position in the list.
  auto same = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channel.id; });
  if (same != channels.end()) {
    *same = channel;
  } else {
    channels.push_back(channel);
  }
}

std::vector<LocalNotificationsSdk::NotificationChannel> LocalNotificationsSdk::Channels() { return State().channels; }

void LocalNotificationsSdk::SendNotificationWithExplicitID(const Notification& notification,
                                                           const std::string& channelId, int id) {
  auto& device = State();
  // An id that was already shown goes back to being scheduled only, so its status turns from
  // Delivered to Scheduled.
  device.shown.erase(id);
  device.scheduled[id] = Entry{id, channelId, notification};
  device.calls.push_back("send " + std::to_string(id));
}

void LocalNotificationsSdk::UpdateScheduledNotification(int id, const Notification& notification,
                                                        const std::string& channelId) {
  auto& device = State();
  // Recorded even when the id is not scheduled and nothing gets replaced.
  device.calls.push_back("replace " + std::to_string(id));
  if (device.scheduled.count(id)) device.scheduled[id] = Entry{id, channelId, notification};
}

LocalNotificationsSdk::NotificationStatus LocalNotificationsSdk::CheckScheduledNotificationStatus(int id) {
  auto& device = State();
  if (device.scheduled.count(id)) return Status::Scheduled;
  if (device.shown.count(id)) return Status::Delivered;
  return Status::Unknown;
}

void LocalNotificationsSdk::CancelNotification(int id) {
  auto& device = State();
  device.scheduled.erase(id);
  device.shown.erase(id);
  device.calls.push_back("cancel " + std::to_string(id));
}

void LocalNotificationsSdk::CancelAllNotifications() {
  auto& device = State();
  device.scheduled.clear();
  device.shown.clear();
  device.calls.push_back("cancel all");
}

// Notifications already shown stay, and their status is still Delivered.
void LocalNotificationsSdk::CancelAllScheduledNotifications() {
  auto& device = State();
  device.scheduled.clear();
  device.calls.push_back("cancel all scheduled");
}

LocalNotificationsSdk::PermissionStatus LocalNotificationsSdk::UserPermissionToPost() { return State().permission; }

void LocalNotificationsSdk::RequestPermission() {
  auto& device = State();
  ++device.requests;
  // Overwrites whatever status was held, even Allowed. With no automatic answer set, the result is
  // RequestPending.
  device.permission = device.automaticAnswer.value_or(Permission::RequestPending);
}

void LocalNotificationsSdk::AnswerPermissionRequest(PermissionStatus answer) {
  // An answer counts only while a request is pending; a late or second one is ignored.
  // SetPermission has no such condition.
  if (State().permission == Permission::RequestPending) State().permission = answer;
}

void LocalNotificationsSdk::AnswerPermissionRequestsWith(PermissionStatus answer) { State().automaticAnswer = answer; }
void LocalNotificationsSdk::SetPermission(PermissionStatus status) { State().permission = status; }
int LocalNotificationsSdk::PermissionRequestCount() { return State().requests; }

// Held outside Device, so Reset leaves the subscribers in place.
Event<int>& LocalNotificationsSdk::OnNotificationReceived() {
  static Event<int> event;
  return event;
}

void LocalNotificationsSdk::DeliverDue(bool appRunning) {
  auto& device = State();
  const auto now = DeviceClock::Current().UtcNow();
  // Ids are collected first and raised after the loop, so a handler can schedule or cancel without
  // disturbing the iterator, and finds the whole batch already moved to shown.
  std::vector<int> arrived;
  for (auto it = device.scheduled.begin(); it != device.scheduled.end();) {
    // A fire time equal to now is due: at 10:00, entries for 9:59 and 10:00 move and one for 10:01
    // stays.
    if (it->second.notification.fireTime <= now) {
      arrived.push_back(it->first);
      device.shown[it->first] = it->second;
      // erase returns the next element; the erased iterator must not be advanced.
      it = device.scheduled.erase(it);
    } else {
      ++it;
    }
  }
  // Entries that arrive with the app closed are still moved to shown, and no later call raises the
  // event for them.
  if (!appRunning) return;
  for (int id : arrived) OnNotificationReceived().Invoke(id);
}

std::vector<LocalNotificationsSdk::Entry> LocalNotificationsSdk::Scheduled() { return Values(State().scheduled); }
std::vector<LocalNotificationsSdk::Entry> LocalNotificationsSdk::Shown() { return Values(State().shown); }
std::vector<std::string> LocalNotificationsSdk::Calls() { return State().calls; }

void LocalNotificationsSdk::Reset() { State() = Device{}; }

}  // namespace Engine::Sdk
