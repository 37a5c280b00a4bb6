#include "presentation/screen_flow/LoadAddressableSceneNode.hpp"

#include "platform/async/Async.hpp"
#include "platform/ui/navigation/NavigationGraph.hpp"
#include "presentation/screen_flow/AddressableSceneLoader.hpp"

namespace BrannicGames::UI {

namespace {

const Engine::UINavigation::NavigationOutputPort& Output(const Engine::UINavigation::NavigationNode& node) {
  static const Engine::UINavigation::NavigationOutputPort unconnected;
  return node.outputs().empty() ? unconnected : node.outputs().front();
}

}  // namespace

void LoadAddressableSceneNode::Read(const nlohmann::json& stored) {
  NavigationNode::Read(stored);
  SceneAddressKey = stored.value("SceneAddressKey", SceneAddressKey);
  LoadSceneMode = static_cast<Engine::LoadSceneMode>(stored.value("LoadSceneMode", static_cast<int>(LoadSceneMode)));
  AllowSceneActivation = stored.value("AllowSceneActivation", AllowSceneActivation);
  SceneActivationDelay = stored.value("SceneActivationDelay", SceneActivationDelay);
  WaitForSceneToLoad = stored.value("WaitForSceneToLoad", WaitForSceneToLoad);
}

void LoadAddressableSceneNode::OnEnter() {
  // Waiting here means loading with the activation delay; the graph itself never waits.
  const float delay = WaitForSceneToLoad ? SceneActivationDelay : 0.0f;
  Engine::Async::Forget(AddressableSceneLoader::Instance().Load(SceneAddressKey, LoadSceneMode, AllowSceneActivation, {}, delay));
  GoToNextNode(Output(*this));
}

void UnloadAddressableSceneNode::Read(const nlohmann::json& stored) {
  NavigationNode::Read(stored);
  ScenePath = stored.value("ScenePath", ScenePath);
  WaitForSceneToUnload = stored.value("WaitForSceneToUnload", WaitForSceneToUnload);
}

void UnloadAddressableSceneNode::OnEnter() {
  if (!WaitForSceneToUnload) {
    Engine::Async::Forget(AddressableSceneLoader::Instance().Unload(ScenePath));
    GoToNextNode(Output(*this));
    return;
  }
  // Passes on only when the node is still current once the unload is done.
  Engine::UINavigation::NavigationGraph& owner = graph();
  const auto port = Output(*this);
  Engine::Async::Forget([](Engine::Task<bool> unload, Engine::UINavigation::NavigationGraph& graph,
                    Engine::UINavigation::NavigationNode* self,
                    Engine::UINavigation::NavigationOutputPort next) -> Engine::Task<void> {
    if (co_await unload && graph.current() == self) graph.GoToNextNode(next);
  }(AddressableSceneLoader::Instance().Unload(ScenePath), owner, this, port));
}

}  // namespace BrannicGames::UI
