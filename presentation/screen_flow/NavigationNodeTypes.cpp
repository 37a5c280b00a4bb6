/*
 * Registers four node classes with NavigationGraph, each with a factory that makes a new node per
 * call.
 */
#include "presentation/screen_flow/NavigationNodeTypes.hpp"

#include "platform/ui/navigation/NavigationGraph.hpp"
#include "presentation/screen_flow/HoldActiveSceneNode.hpp"
#include "presentation/screen_flow/LoadAddressableSceneNode.hpp"
#include "presentation/screen_flow/OpenPopupNode.hpp"

namespace Vantorel {

namespace {

template <class Node>
void Register(const char* name) {
  Engine::UINavigation::NavigationGraph::RegisterNodeType(name, [] { return std::make_unique<Node>(); });
}

}  // namespace

void RegisterNavigationNodeTypes() {
  // The strings are the names stored in graphs, so renaming a class must not change its string
  // here.
  Register<HoldActiveSceneNode>("HoldActiveSceneNode");
  Register<OpenPopupNode>("OpenPopupNode");
  Register<LoadAddressableSceneNode>("LoadAddressableSceneNode");
  Register<UnloadAddressableSceneNode>("UnloadAddressableSceneNode");
}

}  // namespace Vantorel
