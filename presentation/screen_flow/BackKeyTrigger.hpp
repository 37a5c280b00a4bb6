#pragma once

#include <memory>

#include "platform/core/Behaviour.hpp"
#include "platform/core/SceneManager.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"

namespace BrannicGames::ScreenFlow::BackKeyService {

// Turns the device's back key (Escape) into a call on the screen flow, once per press.
class BackKeyTrigger : public Engine::Behaviour {
 public:
  static constexpr const char* ObjectName = "Back Key Object";

  // A new object kept across scene loads, with a trigger over the controller.
  static BackKeyTrigger* CreateBackKeyTriggerObject(Engine::SceneManager& scenes,
                                                    std::shared_ptr<IScreenFlowController> controller);

  std::shared_ptr<IScreenFlowController> screenFlowController;

 protected:
  void Update() override;
};

}  // namespace BrannicGames::ScreenFlow::BackKeyService
