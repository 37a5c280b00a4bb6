/*
 * Graph nodes that load or unload a scene through AddressableSceneLoader. Read fills the settings
 * from stored JSON, and OnEnter then starts the work as a detached task. Loading passes on at
 * once, whatever its settings; unloading does so too unless it waits, in which case a small
 * coroutine moves the graph after the unload.
 */
#include "presentation/screen_flow/LoadAddressableSceneNode.hpp"

#include <nlohmann/json.hpp>

#include "platform/async/Async.hpp"
#include "platform/ui/navigation/NavigationGraph.hpp"
#include "platform/ui/navigation/UIProgressor.hpp"
#include "platform/ui/navigation/UIView.hpp"
#include "presentation/screen_flow/AddressableSceneLoader.hpp"

namespace Vantorel {

namespace {

// The first output, or a static empty port when the node has none, so the returned reference is
// valid in both cases.
const Engine::UINavigation::NavigationOutputPort& Output(const Engine::UINavigation::NavigationNode& node) {
  static const Engine::UINavigation::NavigationOutputPort unconnected;
  return node.outputs().empty() ? unconnected : node.outputs().front();
}

// Takes copies: the graph has left the node by the time the load resumes.
Engine::Task<void> LoadWaiting(std::string address, Engine::LoadSceneMode mode, bool activate, float delay,
                               bool connectProgressor, Engine::UINavigation::UIViewId progressorId) {
  Progressors progressors;
  if (connectProgressor) {
    auto views = Engine::UINavigation::UIView::FindViews(LoadAddressableSceneNode::LoadingViewId());
    // Only the first matching view is shown; with none found the load still goes on.
    if (!views.empty()) views.front()->Show();
    progressors = Engine::UINavigation::UIProgressor::FindProgressors(progressorId);
  }
  co_await AddressableSceneLoader::Instance().Load(address, mode, activate, std::move(progressors), delay);
}

}  // namespace

const Engine::UINavigation::UIViewId& LoadAddressableSceneNode::LoadingViewId() {
  static const Engine::UINavigation::UIViewId loading{"Loading", "Intermediate"};
  return loading;
}

void LoadAddressableSceneNode::Read(const nlohmann::json& stored) {
  NavigationNode::Read(stored);
  SceneAddressKey = stored.value("SceneAddressKey", SceneAddressKey);
  // Kept in the JSON as a number, hence the cast to int for the default and back to the enum for
  // the result.
  LoadSceneMode = static_cast<Engine::LoadSceneMode>(stored.value("LoadSceneMode", static_cast<int>(LoadSceneMode)));
  AllowSceneActivation = stored.value("AllowSceneActivation", AllowSceneActivation);
  SceneActivationDelay = stored.value("SceneActivationDelay", SceneActivationDelay);
  WaitForSceneToLoad = stored.value("WaitForSceneToLoad", WaitForSceneToLoad);
  ConnectProgressor = stored.value("ConnectProgressor", ConnectProgressor);
  auto progressorId = stored.find("ProgressorId");
  // A missing or non-object entry leaves the id as it was, but an object replaces both halves:
  // {"Name": "Bar"} gives Category "" and Name "Bar".
  if (progressorId != stored.end() && progressorId->is_object()) {
    ProgressorId.Category = progressorId->value("Category", std::string());
    ProgressorId.Name = progressorId->value("Name", std::string());
  }
}

void LoadAddressableSceneNode::OnEnter() {
  // The graph itself never waits for the load.
  if (WaitForSceneToLoad) {
    Engine::Async::Forget(LoadWaiting(SceneAddressKey, LoadSceneMode, AllowSceneActivation, SceneActivationDelay,
                                      ConnectProgressor, ProgressorId));
  } else {
    // No progressors and no delay: SceneActivationDelay and ConnectProgressor count only in the
    // waiting branch.
    Engine::Async::Forget(
        AddressableSceneLoader::Instance().Load(SceneAddressKey, LoadSceneMode, AllowSceneActivation, {}, 0.0f));
  }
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
  // A copy, because Output returns a reference that may point into the node's own list of ports.
  const auto port = Output(*this);
  // The lambda captures nothing: it is a temporary that ends with this statement, while its
  // parameters are kept in the coroutine's frame across the wait.
  Engine::Async::Forget([](Engine::Task<bool> unload, Engine::UINavigation::NavigationGraph& graph,
                    Engine::UINavigation::NavigationNode* self,
                    Engine::UINavigation::NavigationOutputPort next) -> Engine::Task<void> {
    // A failed unload leaves the graph on this node. The current node is read after the wait, and
    // self is only compared, not dereferenced.
    if (co_await unload && graph.current() == self) graph.GoToNextNode(next);
  }(AddressableSceneLoader::Instance().Unload(ScenePath), owner, this, port));
}

}  // namespace Vantorel
