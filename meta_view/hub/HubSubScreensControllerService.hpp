#pragma once

#include <optional>
#include <string>

#include "meta_view/back_key/IHubCurrentPanel.hpp"
#include "presentation/screen_flow/IHubSubScreensController.hpp"

namespace Vantorel::View::HUB {

// The hub's switcher as the screen flow and the back key reach it through GameServices: it
// answers for the hub scene's switcher, whether or not the hub is shown. Start-up registers one
// under both interfaces.
class HubSubScreensControllerService final : public IHubSubScreensController, public IHubCurrentPanel {
 public:
  std::optional<std::string> GetCurrentScreen() const override;
  bool IsSubScreenMapped(const std::string& name) const override;
  bool IsSubScreenAvailable(const std::string& name) const override;
  Engine::Task<void> OpenScreen(const std::string& name) override;
};

}  // namespace Vantorel::View::HUB
