/*
 * Forwards its calls to the static functions of HubSubScreensController and holds no state of its
 * own, so one instance can serve while hub scenes come and go; a failed switch arrives in the
 * returned task.
 */
#include "meta_view/hub/HubSubScreensControllerService.hpp"

#include "meta_view/hub/HubSubScreensController.hpp"

namespace Vantorel::View::HUB {

std::optional<std::string> HubSubScreensControllerService::GetCurrentScreen() const {
  return HubSubScreensController::GetCurrentScreen();
}

bool HubSubScreensControllerService::IsSubScreenMapped(const std::string& name) const {
  return HubSubScreensController::IsSubScreenMapped(name);
}

bool HubSubScreensControllerService::IsSubScreenAvailable(const std::string& name) const {
  return HubSubScreensController::IsSubScreenAvailable(name);
}

Engine::Task<void> HubSubScreensControllerService::OpenScreen(const std::string& name) {
  return HubSubScreensController::OpenScreen(name);
}

}  // namespace Vantorel::View::HUB
