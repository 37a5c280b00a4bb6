#pragma once

#include <string>

#include "platform/core/Scene.hpp"
#include "platform/ui/navigation/NavigationNode.hpp"
#include "platform/ui/navigation/UIViewId.hpp"

namespace Vantorel {

// Starts loading a scene by address and passes on to its output in the same step. Waiting for
// the load means activating it after SceneActivationDelay and, with ConnectProgressor, showing
// the loading view Loading/Intermediate and playing the ProgressorId indicators to the load.
class LoadAddressableSceneNode : public Engine::UINavigation::NavigationNode {
 public:
  void Read(const nlohmann::json& stored) override;
  void OnEnter() override;
  bool IsPassthrough() const override { return true; }

  std::string SceneAddressKey;
  Engine::LoadSceneMode LoadSceneMode = Engine::LoadSceneMode::Single;
  bool AllowSceneActivation = true;
  float SceneActivationDelay = 0.2f;
  bool WaitForSceneToLoad = true;
  bool ConnectProgressor = false;
  Engine::UINavigation::UIViewId ProgressorId;

  // The view shown while a connected load runs.
  static const Engine::UINavigation::UIViewId& LoadingViewId();
};

// Unloads a scene by address; when waiting, passes on only once the unload succeeded.
class UnloadAddressableSceneNode : public Engine::UINavigation::NavigationNode {
 public:
  void Read(const nlohmann::json& stored) override;
  void OnEnter() override;
  bool IsPassthrough() const override { return true; }

  std::string ScenePath;
  bool WaitForSceneToUnload = false;
};

}  // namespace Vantorel
