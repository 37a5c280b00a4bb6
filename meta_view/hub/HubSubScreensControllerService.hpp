#pragma once

#include "presentation/screen_flow/IHubSubScreensController.hpp"

namespace Vantorel::View::HUB {

// The hub's switcher as the screen flow reaches it through GameServices: it answers for the
// hub scene's switcher, whether or not the hub is shown. Start-up registers one.
class HubSubScreensControllerService final : public IHubSubScreensController {
 public:
  bool IsSubScreenMapped(const std::string& name) const override;
  bool IsSubScreenAvailable(const std::string& name) const override;
  Engine::Task<void> OpenScreen(const std::string& name) override;
};

}  // namespace Vantorel::View::HUB
