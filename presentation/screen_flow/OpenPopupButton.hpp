#pragma once

#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"
#include "platform/ui/Button.hpp"
#include "presentation/screen_flow/OpenPopup.hpp"

namespace Vantorel {

// A popup opener worked by the button on its own object: each click opens the popup (Open()),
// without waiting for it.
class OpenPopupButton : public OpenPopup {
 public:
  Engine::Ref<Engine::Button> button;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Subscription clickSubscription_;
};

}  // namespace Vantorel
