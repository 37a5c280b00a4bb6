#pragma once

#include "platform/core/Behaviour.hpp"

namespace Vantorel::View::HUB {

// The main view of a hub panel: told before its panel is shown and after it is hidden, so it
// can prepare what the panel shows while the panel is still inactive.
class HubSubScreenSetuperView : public Engine::Behaviour {
 public:
  virtual void ActivationSetup() {}
  virtual void DeactivationSetup() {}
};

}  // namespace Vantorel::View::HUB
