/*
 * Turns start, focus and disable events into scheduling or cancelling the configured reminders.
 * Start launches a routine that waits for the notification service; until that has arrived and
 * Setup has supplied the localisation, scheduling only logs a warning. Each scheduling pass clears
 * the configured ids, then picks one text per configuration, localises it and computes a new
 * delivery time. Cancelling needs the service alone.
 */
#include "services/notifications/LocalNotification.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "platform/net/DeviceClock.hpp"
#include "platform/random/Random.hpp"
#include "services/notifications/NotificationService.hpp"

namespace Mvp::LocalNotification {
namespace {
constexpr int kNoStyle = 0;
}  // namespace

void LocalNotification::Deserialize(const Engine::FieldReader& fields) { fields.Read("configs", configs); }

void LocalNotification::Setup(Localize localization) { this->localization = std::move(localization); }

void LocalNotification::Awake() {
  // The desktop has no background state of its own: losing the window's focus stands for it.
  Engine::Application::focusChanged().Add(this, &LocalNotification::OnApplicationFocusChanged);
  subscribedToFocus_ = true;
}

void LocalNotification::OnDestroy() {
  // The flag pairs Remove with an earlier Add: without Awake, or on a second call, the event is
  // left untouched.
  if (subscribedToFocus_)
    Engine::Application::focusChanged().Remove(
        Engine::HandlerKey::FromMember(this, &LocalNotification::OnApplicationFocusChanged));
  subscribedToFocus_ = false;
}

// The sense is inverted: losing the focus (false) becomes pause true and schedules, gaining it
// becomes pause false and cancels.
void LocalNotification::OnApplicationFocusChanged(bool hasFocus) { OnApplicationPause(!hasFocus); }

void LocalNotification::Start() {
  StartRoutine([this](Engine::CancellationToken token) { return CreateService(this, std::move(token)); });
}

Engine::Task<void> LocalNotification::CreateService(LocalNotification* self, Engine::CancellationToken token) {
  std::shared_ptr<Notifications::NotificationService> service =
      co_await Notifications::NotificationService::Create(ChannelName, ChannelName, ChannelName, true);
  // The component is touched only after this check. If it was cancelled during the permission
  // dialogue, the routine throws here and never writes through self.
  token.ThrowIfCancellationRequested();
  self->notificationService = std::move(service);
  // Reminders from an earlier run may still be pending on the device, and this is the first moment
  // there is a service to cancel them.
  self->ClearAllNotifications();
}

void LocalNotification::OnApplicationPause(bool pause) {
  if (pause) {
    SetAllNotifications();
  } else {
    ClearAllNotifications();
  }
}

// Disabling after the focus was already lost schedules a second time; the clearing in between
// prevents duplicates, and the delays then count from the later call.
void LocalNotification::OnDisable() { SetAllNotifications(); }

// The action is the verb put into the warning. The service is tested first, so when both are
// absent only the service is named.
bool LocalNotification::IsReady(const char* action) const {
  if (!notificationService) {
    // The permission dialogue itself can send the app to the background before the service
    // exists; the next pause or resume catches up.
    Engine::Log::Warning(std::string("Local notifications not ready, nothing to ") + action +
                         ": the notification service does not exist yet.");
    return false;
  }
  if (!localization) {
    Engine::Log::Warning(std::string("Local notifications not ready, nothing to ") + action +
                         ": no localisation was set up.");
    return false;
  }
  return true;
}

void LocalNotification::SetAllNotifications() {
  if (!IsReady("schedule")) return;
  // Clearing first also removes the old reminder of a configuration that is skipped below for
  // having no texts, which rescheduling alone would leave in place.
  ClearAllNotifications();
  for (const auto& config : configs) {
    if (config) SetNotificationByConfig(*config);
  }
}

void LocalNotification::ClearAllNotifications() {
  // IsReady is not used here because it also demands a localisation, which cancelling by id does
  // not need.
  if (!notificationService) {
    Engine::Log::Warning(
        "Local notifications not ready, nothing to cancel: the notification service does not exist yet.");
    return;
  }
  // Cancels id by id, so notifications outside configs are left alone. Empty entries are skipped.
  for (const auto& config : configs) {
    if (config) notificationService->CancelLocalNotification(config->id);
  }
}

// The service and the localisation must both be set before a direct call. SetAllNotifications
// makes sure of that through IsReady; this method tests neither.
void LocalNotification::SetNotificationByConfig(const LocalNotificationConfig& config) {
  if (config.possibleTexts.empty()) {
    Engine::Log::Warning("Local notification " + std::to_string(config.id) + " has no texts and is not scheduled.");
    return;
  }
  // The early return above keeps this range from being empty: a single text gives Range(0, 1).
  const int index = Engine::Random::Range(0, static_cast<int>(config.possibleTexts.size()));
  const auto& texts = config.possibleTexts[static_cast<size_t>(index)];
  // The delay counts from this call: with secondsToShow 3600, scheduling at 12:00 UTC gives a
  // delivery time of 13:00 UTC.
  const auto deliveryTime = Engine::DeviceClock::Current().UtcNow() + std::chrono::seconds(config.secondsToShow);
  SetLocalNotification(config.id, localization(texts.title), localization(texts.body), deliveryTime, config.smallIcon,
                       config.largeIcon);
}

void LocalNotification::SetLocalNotification(int id, const std::string& title, const std::string& body,
                                             std::chrono::system_clock::time_point deliveryTime,
                                             const std::string& smallIcon, const std::string& largeIcon) {
  notificationService->SetLocalNotification(id, title, body, deliveryTime, smallIcon, largeIcon, kNoStyle);
}

}  // namespace Mvp::LocalNotification
