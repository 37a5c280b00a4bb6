#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "meta_view/hub/HubSubScreenControllerView.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"

namespace Vantorel::View::HUB {

// Switches between the hub scene's panels without loading scenes. At most one lives at a time
// (the hub scene's); the static operations reach it, and open the hub screen first when it is
// not shown.
//   {"$type": "HubSubScreensController", "hubScreenControllerObject": {"$id": 2},
//    "unitGachaScreenControllerObject": {"$id": 3}, "cardInventoryScreenControllerObject": {"$id": 4},
//    "stageSelectionControllerObject": {"$id": 5}}
class HubSubScreensController : public Engine::Behaviour {
 public:
  // Shows the panel, pushing "HubScreen" first and waiting for it when the hub is not shown.
  // An unknown name fails the task (std::logic_error) with the text players' bug reports quote.
  static Engine::Task<void> OpenScreen(std::string sceneName);
  // The shown panel's name; empty without a hub, absent before the first switch.
  static std::optional<std::string> GetCurrentScreen();
  // One of the six hub names (exact comparison), shown or not.
  static bool IsSubScreenMapped(const std::string& sceneName);
  // The hub is shown and has a panel of that name.
  static bool IsSubScreenAvailable(const std::string& sceneName);

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  // Registers the instance and hides every panel before any of them has started.
  void Awake() override;
  void OnDestroy() override;

 private:
  static Engine::Ref<HubSubScreensController>& Instance();
  static Engine::Task<void> OpenThroughScreenFlow(std::string sceneName);
  void GoToScreen(const std::string& sceneName);

  Engine::Ref<HubSubScreenControllerView> hubScreenControllerObject_;
  Engine::Ref<HubSubScreenControllerView> unitGachaScreenControllerObject_;
  Engine::Ref<HubSubScreenControllerView> cardInventoryScreenControllerObject_;
  Engine::Ref<HubSubScreenControllerView> stageSelectionControllerObject_;
  // In the order of the four panel fields.
  std::vector<std::pair<std::string, Engine::Ref<HubSubScreenControllerView>>> dictionaryPseudoScene_;
  std::optional<std::pair<std::string, Engine::Ref<HubSubScreenControllerView>>> currentScene_;
};

}  // namespace Vantorel::View::HUB
