/*
 * Keeps a list of named panels and makes a switch by deactivating the shown one and activating the
 * requested one. The static calls go through the reference that Awake sets and OnDestroy clears.
 * With a controller alive, OpenScreen switches within the call; without one it pushes the hub
 * screen and waits until a controller has registered itself. Both paths end in GoToScreen, which
 * alone changes currentScene_.
 */
#include "meta_view/hub/HubSubScreensController.hpp"

#include <array>
#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/hub/HubSubScreenNames.hpp"
#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"

namespace Vantorel::View::HUB {

using BrannicGames::ScreenFlow::IScreenFlowController;
using ServiceLocator::GameServices;

// A function-local static is created on first use; it is returned by reference so that Awake and
// OnDestroy can assign it.
Engine::Ref<HubSubScreensController>& HubSubScreensController::Instance() {
  static Engine::Ref<HubSubScreensController> instance;
  return instance;
}

void HubSubScreensController::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("hubScreenControllerObject", hubScreenControllerObject_);
  fields.Read("unitGachaScreenControllerObject", unitGachaScreenControllerObject_);
  fields.Read("cardInventoryScreenControllerObject", cardInventoryScreenControllerObject_);
  fields.Read("stageSelectionControllerObject", stageSelectionControllerObject_);
}

void HubSubScreensController::Awake() {
  Instance() = this;
  // A panel field left empty still gets its entry, with an empty reference: IsSubScreenAvailable
  // then returns false for the name and GoToScreen refuses it.
  dictionaryPseudoScene_ = {{HubSubScreenNames::Hub, hubScreenControllerObject_},
                            {HubSubScreenNames::UnitsGacha, unitGachaScreenControllerObject_},
                            {HubSubScreenNames::CardInventory, cardInventoryScreenControllerObject_},
                            {HubSubScreenNames::StageSelect, stageSelectionControllerObject_}};
  for (auto& [name, panel] : dictionaryPseudoScene_) {
    if (panel) panel->Deactivate();
  }
}

void HubSubScreensController::OnDestroy() {
  // Leaves the reference alone when another controller has registered since, because clearing it
  // would cut the static calls off from that one.
  if (Instance().Get() == this || !Instance()) Instance() = nullptr;
}

bool HubSubScreensController::IsSubScreenMapped(const std::string& sceneName) {
  static const std::array<std::string, 6> names = {HubSubScreenNames::Hub,         HubSubScreenNames::UnitsGacha,
                                                   HubSubScreenNames::CardInventory, HubSubScreenNames::StageSelect,
                                                   HubSubScreenNames::Store,       HubSubScreenNames::PlayerBase};
  for (const auto& name : names) {
    if (name == sceneName) return true;
  }
  return false;
}

bool HubSubScreensController::IsSubScreenAvailable(const std::string& sceneName) {
  HubSubScreensController* instance = Instance().Get();
  if (!instance) return false;
  for (const auto& [name, panel] : instance->dictionaryPseudoScene_) {
    if (name == sceneName) return static_cast<bool>(panel);
  }
  return false;
}

std::optional<std::string> HubSubScreensController::GetCurrentScreen() {
  HubSubScreensController* instance = Instance().Get();
  if (!instance) return std::string();
  if (!instance->currentScene_) return std::nullopt;
  return instance->currentScene_->first;
}

Engine::Task<void> HubSubScreensController::OpenScreen(std::string sceneName) {
  if (HubSubScreensController* instance = Instance().Get()) {
    try {
      // GoToScreen refuses a name by throwing. This function is not a coroutine, so the catch is
      // what turns the exception into a failed task, as on the other path.
      instance->GoToScreen(sceneName);
    } catch (...) {
      return Engine::Tasks::FromException(std::current_exception());
    }
    return Engine::Tasks::CompletedTask();
  }
  // Checked before the push, so an unknown name does not bring up the hub. "StoreScreen" passes,
  // so the hub is pushed and the task then fails in GoToScreen.
  if (!IsSubScreenMapped(sceneName)) {
    return Engine::Tasks::FromException(
        std::make_exception_ptr(std::logic_error("Can't use OpenScreen without valid sub-screen)")));
  }
  return OpenThroughScreenFlow(std::move(sceneName));
}

// The name is taken by value because the coroutine needs it after three waits, when a caller's
// string may be gone.
Engine::Task<void> HubSubScreensController::OpenThroughScreenFlow(std::string sceneName) {
  auto flow = GameServices::GetService<IScreenFlowController>();
  if (!flow) throw std::logic_error("The hub cannot open without the screen flow");
  Engine::Task<void> pushed = flow->PushScreen(HubSubScreenNames::Hub);
  co_await pushed;
  Engine::Task<void> settled = Engine::Async::WaitWhile([flow] { return flow->IsInTransition(); });
  co_await settled;
  // The end of the transition is not taken as proof that Awake has run; the reference is used
  // right after this wait.
  Engine::Task<void> created = Engine::Async::WaitWhile([] { return !Instance(); });
  co_await created;
  Instance()->GoToScreen(sceneName);
}

void HubSubScreensController::GoToScreen(const std::string& sceneName) {
  Engine::Ref<HubSubScreenControllerView> requested;
  for (const auto& [name, panel] : dictionaryPseudoScene_) {
    if (name == sceneName) requested = panel;
  }
  // Refused before anything changes, so the shown panel and currentScene_ stay as they were.
  if (!requested) {
    throw std::logic_error("Couldn't find [" + sceneName + "] subscene. Use IsSubScreenAvailable before using OpenScreen");
  }
  // The old panel goes off before the new one goes on. Asking for the panel already shown switches
  // it off and on again.
  if (currentScene_ && currentScene_->second) currentScene_->second->Deactivate();
  requested->Activate();
  currentScene_.emplace(sceneName, requested);
}

}  // namespace Vantorel::View::HUB
