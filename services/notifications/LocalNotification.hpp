#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "services/notifications/INotificationService.hpp"
#include "services/notifications/LocalNotificationConfig.hpp"

namespace Mvp::LocalNotification {

// Brings the player back: while the app is in the background the device shows the configured
// reminders. When the component starts it creates the notification service on the channel
// "BrannicGames" (asking for the permission when it was never answered) and cancels the
// configured ids; going to the background (losing the focus) or disabling the component
// schedules every configuration anew from that moment; coming back cancels them again, so
// they only ever fire while the app stays in the background.
class LocalNotification : public Engine::Behaviour {
 public:
  // The localised text of a key.
  using Localize = std::function<std::string(const std::string& key)>;

  static constexpr const char* ChannelName = "BrannicGames";

  void Deserialize(const Engine::FieldReader& fields) override;

  void Setup(Localize localization);

  // The app goes to the background (true) or comes back (false).
  void OnApplicationPause(bool pause);

  void SetAllNotifications();
  void ClearAllNotifications();
  void SetNotificationByConfig(const LocalNotificationConfig& config);
  void SetLocalNotification(int id, const std::string& title, const std::string& body,
                            std::chrono::system_clock::time_point deliveryTime, const std::string& smallIcon,
                            const std::string& largeIcon);

  std::vector<std::shared_ptr<LocalNotificationConfig>> configs;

  // None until the component has started.
  const std::shared_ptr<Notifications::INotificationService>& NotificationService() const { return notificationService; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnApplicationFocusChanged(bool hasFocus);
  static Engine::Task<void> CreateService(LocalNotification* self, Engine::CancellationToken token);
  // The service and the texts are there; otherwise the reason is logged once per call.
  bool IsReady(const char* action) const;

  std::shared_ptr<Notifications::INotificationService> notificationService;
  Localize localization;
  bool subscribedToFocus_ = false;
};

}  // namespace Mvp::LocalNotification
