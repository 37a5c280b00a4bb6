/*
 * Builds the wrapper around the Android implementation and, through Create, hands it out once any
 * permission request has ended.
 */
#include "services/notifications/NotificationService.hpp"

namespace Notifications {

NotificationService::NotificationService(const std::string& channelId, const std::string& channelName,
                                         const std::string& channelDescription)
    : platformNotificationService(
          std::make_unique<AndroidNotificationService>(channelId, channelName, channelDescription)) {}

Engine::Task<std::shared_ptr<NotificationService>> NotificationService::Create(std::string channelId,
                                                                               std::string channelName,
                                                                               std::string channelDescription,
                                                                               bool requestAuthorization) {
  auto service = std::make_shared<NotificationService>(channelId, channelName, channelDescription);
  // The status is read first, so a player who has allowed or denied is not asked again. The answer
  // does not decide the outcome: the service is returned after a refusal too.
  if (service->GetAuthorizationStatus() == NotificationAuthorizationStatus::NotRequested && requestAuthorization)
    co_await service->RequestAuthorization();
  co_return service;
}

}  // namespace Notifications
