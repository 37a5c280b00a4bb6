/*
 * Polls the Escape key each frame and passes a press to the screen flow controller. The factory
 * method builds the object, hands it the controller and keeps it across scene loads.
 */
#include "presentation/screen_flow/BackKeyTrigger.hpp"

#include "platform/input/Input.hpp"

namespace BrannicGames::ScreenFlow::BackKeyService {

BackKeyTrigger* BackKeyTrigger::CreateBackKeyTriggerObject(Engine::SceneManager& scenes,
                                                           std::shared_ptr<IScreenFlowController> controller) {
  Engine::GameObject* object = scenes.CreateGameObject(ObjectName);
  auto* trigger = object->AddComponent<BackKeyTrigger>();
  trigger->screenFlowController = std::move(controller);
  scenes.DontDestroyOnLoad(object);
  return trigger;
}

void BackKeyTrigger::Update() {
  // The controller is set only after the component is added, so a trigger without one ignores the
  // key.
  if (screenFlowController && Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
    screenFlowController->CallBackKeyAction();
  }
}

}  // namespace BrannicGames::ScreenFlow::BackKeyService
