#pragma once

#include <string>

#include "platform/async/Task.hpp"

namespace Vantorel {

// The hub's sub-screen switcher, as the screen flow sees it: the hub's panels open through it
// instead of as screens of their own. The meta screens implement it and register it in
// GameServices.
class IHubSubScreensController {
 public:
  virtual ~IHubSubScreensController() = default;
  // Whether the name is one of the hub's panels, shown or not.
  virtual bool IsSubScreenMapped(const std::string& name) const = 0;
  // Whether the hub is shown and has a panel of that name.
  virtual bool IsSubScreenAvailable(const std::string& name) const = 0;
  // Shows the hub first when it is not shown, then switches to the panel.
  virtual Engine::Task<void> OpenScreen(const std::string& name) = 0;
};

}  // namespace Vantorel
