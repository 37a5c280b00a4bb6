/*
 * Starts with the URL the application reports, then replaces it and tells subscribers on each
 * activation.
 */
#include "app_core/build_setup/DeepLinkService.hpp"

#include "platform/loop/Application.hpp"

namespace Vantorel {

DeepLinkService::DeepLinkService() : link(Engine::Application::absoluteURL()) {
  Engine::Application::OnDeepLinkActivated().Add(this, &DeepLinkService::OnDeepLinkActivated);
}

DeepLinkService::~DeepLinkService() {
  // The subscription holds this object's address, so it must end with the object.
  Engine::Application::OnDeepLinkActivated().Remove(this, &DeepLinkService::OnDeepLinkActivated);
}

void DeepLinkService::OnDeepLinkActivated(const std::string& url) {
  // Stored before the event, so a subscriber calling Link() sees the new value.
  link = url;
  OnDeepLinkUpdated.Invoke(link);
}

}  // namespace Vantorel
