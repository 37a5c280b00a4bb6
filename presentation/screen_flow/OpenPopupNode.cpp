/*
 * Node that shows a popup while it is current: Run loads the UIPopupInfo, opens the popup and
 * hooks its hiding. A matching button port leads on to the next node and hiding leads back; both
 * first close the popup by SceneAddressKey, and move the graph only if that worked and the node is
 * still current. The coroutines hold their own copy of alive_ and check it after a wait before
 * touching the node.
 */
#include "presentation/screen_flow/OpenPopupNode.hpp"

#include <exception>

#include <nlohmann/json.hpp>

#include "platform/async/Async.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/ui/navigation/NavigationGraph.hpp"
#include "presentation/screen_flow/AddressablePopup.hpp"
#include "presentation/screen_flow/OpenPopup.hpp"
#include "presentation/screen_flow/UIPopupInfo.hpp"

namespace Vantorel {

using namespace Engine::UINavigation;

void OpenPopupNode::Read(const nlohmann::json& stored) {
  HoldActiveSceneNode::Read(stored);
  PopupInfoAddressKey = stored.value("PopupInfoAddressKey", std::string());
}

void OpenPopupNode::Run() {
  popup = nullptr;  // the one of an earlier visit went with its scene
  if (!PopupInfoAddressKey.empty()) Engine::Async::Forget(OpenFromInfo());
}

Engine::Task<void> OpenPopupNode::OpenFromInfo() {
  std::shared_ptr<bool> alive = alive_;
  std::shared_ptr<UIPopupInfo> info;
  // A failed load, a missing content database and a null asset all end at the check below: no
  // popup opens.
  try {
    Engine::ContentDatabase* content = Engine::ContentDatabase::Current();
    if (content) info = co_await content->LoadAssetAsync<UIPopupInfo>(PopupInfoAddressKey);
  } catch (const std::exception&) {
    info = nullptr;
  }
  if (!info || !*alive) co_return;
  // Kept in the node because both ways of closing pass this address on.
  SceneAddressKey = info->PopupSceneAddressKey;
  // False leaves out the default hidden callback; the node sets its own below.
  UIPopup* opened = co_await OpenPopup::Open(info, false);
  if (!*alive) co_return;
  popup = opened;
  if (popup) {
    // Fixed now, so that hiding goes back for the player of this opening.
    const int player = playerIndex();
    popup->onHiddenCallback = [this, alive, player] {
      if (*alive) Engine::Async::Forget(UnloadHeldSceneAndGoBack(player));
    };
  }
}

void OpenPopupNode::OnUIButtonSignal(const ButtonSignal& data) {
  if (IgnoresPlayer(data.playerIndex)) return;
  for (const auto& port : outputs()) {
    if (port.trigger != Trigger::UIButton) continue;
    // The popup's own hiding goes back; a back-button port is not for it.
    if (port.backButton && data.backButton) continue;
    // The first connected match wins; a matching port without a connection is passed over and the
    // search goes on.
    if (port.buttonCategory == data.category && port.buttonName == data.name && port.IsConnected()) {
      Engine::Async::Forget(UnloadHeldSceneAndExitNode(port));
      return;
    }
  }
}

Engine::Task<void> OpenPopupNode::UnloadHeldSceneAndExitNode(NavigationOutputPort exitPort) {
  std::shared_ptr<bool> alive = alive_;
  const bool closed = co_await AddressablePopup::CloseFromAddressable(popup, SceneAddressKey);
  if (closed && *alive) popup = nullptr;
  if (closed && *alive && IsCurrent()) GoToNextNode(exitPort);
}

Engine::Task<void> OpenPopupNode::UnloadHeldSceneAndGoBack(int playerIndex) {
  std::shared_ptr<bool> alive = alive_;
  const bool closed = co_await AddressablePopup::CloseFromAddressable(popup, SceneAddressKey);
  if (closed && *alive) popup = nullptr;
  if (closed && *alive && IsCurrent()) graph().GoBack(playerIndex);
}

}  // namespace Vantorel
