/*
 * Opens a popup that lives in a scene of its own, and closes it by unloading that scene.
 * GetFromAddressable loads the scene through AddressableSceneLoader, looks for a popup among its
 * root objects and sets it up; CloseFromAddressable tidies the popup and unloads. Both must be
 * given the same address, since the loader keeps the scene under it.
 */
#include "presentation/screen_flow/AddressablePopup.hpp"

#include "platform/async/Async.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "presentation/screen_flow/AddressableSceneLoader.hpp"

namespace Vantorel::AddressablePopup {

using Engine::UINavigation::UIPopup;

namespace {

UIPopup* FirstActivePopup(const Engine::Scene& scene) {
  for (Engine::GameObject* root : scene.GetRootGameObjects()) {
    auto popups = root->GetComponentsInChildren<UIPopup>();
    if (!popups.empty()) return popups.front();
  }
  return nullptr;
}

}  // namespace

Engine::Task<UIPopup*> GetFromAddressable(std::string sceneAddressableKey, bool setDefaultOnHiddenCallback) {
  if (sceneAddressableKey.empty()) co_return nullptr;
  AddressableSceneLoader& loader = AddressableSceneLoader::Instance();
  const bool loaded = co_await loader.Load(sceneAddressableKey, Engine::LoadSceneMode::Additive, true, {}, 0.0f);
  Engine::Scene scene = loaded ? AddressableSceneLoader::Instance().LoadedScene(sceneAddressableKey) : Engine::Scene();
  UIPopup* popup = scene.IsValid() ? FirstActivePopup(scene) : nullptr;
  if (!popup) {
    Engine::Log::Warning("[UIPopup] GetFromAddressable(" + sceneAddressableKey +
                         ") - couldn't find UIPopup Component in Scene");
    co_return nullptr;
  }
  popup->Setup();
  if (setDefaultOnHiddenCallback) {
    // Captures copies, because the callback runs after this coroutine and its parameters are gone.
    popup->onHiddenCallback = [popup, sceneAddressableKey] {
      Engine::Async::Forget(CloseFromAddressable(popup, sceneAddressableKey));
    };
  }
  co_return popup;
}

Engine::Task<bool> CloseFromAddressable(UIPopup* popup, std::string sceneAddressableKey) {
  if (popup) {
    // Done before the unload, which takes the popup away with its scene. With a null popup the
    // scene is still unloaded.
    popup->RestoreSelection();
    popup->Cleanup();
  }
  co_return co_await AddressableSceneLoader::Instance().Unload(sceneAddressableKey);
}

}  // namespace Vantorel::AddressablePopup
