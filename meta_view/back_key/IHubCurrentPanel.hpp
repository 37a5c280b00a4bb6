#pragma once

#include <optional>
#include <string>

namespace Vantorel {

// Which panel the hub shows, for the back key. The hub's sub-screen switcher answers it and
// registers itself under this type in GameServices; without one registered the back key sees no
// panel and does nothing in the hub.
class IHubCurrentPanel {
 public:
  virtual ~IHubCurrentPanel() = default;
  // The shown panel's name; none before the hub's first switch; the empty text when the hub is
  // not open.
  virtual std::optional<std::string> GetCurrentScreen() const = 0;
};

}  // namespace Vantorel
