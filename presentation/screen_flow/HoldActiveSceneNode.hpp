#pragma once

#include <memory>
#include <string>

#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"
#include "platform/ui/navigation/NavigationNode.hpp"
#include "platform/ui/navigation/NavigationSignals.hpp"

namespace Vantorel {

// A graph node that loads a scene by address and holds it until one of its output ports fires:
// a time delay, a signal, a button, a toggle or a view. Leaving through a port unloads the scene
// first; the back button (when the input allows going back) unloads it and goes back. The timer
// leaves without unloading.
class HoldActiveSceneNode : public Engine::UINavigation::NavigationNode {
 public:
  // Time-delay ports at or above this many seconds never fire.
  static constexpr float kNoTimerSeconds = 10000.0f;

  HoldActiveSceneNode() = default;
  ~HoldActiveSceneNode() override;

  void Read(const nlohmann::json& stored) override;
  void OnEnter() override;
  void OnExit() override;

  virtual void Run();
  virtual void OnBackButton(int playerIndex);
  virtual void OnUIButtonSignal(const Engine::UINavigation::ButtonSignal& data);
  virtual void OnUIToggleSignal(const Engine::UINavigation::ToggleSignal& data);
  virtual void OnUIViewSignal(const Engine::UINavigation::ViewSignal& data);
  virtual Engine::Task<void> UnloadHeldSceneAndGoBack(int playerIndex);
  virtual Engine::Task<void> UnloadHeldSceneAndExitNode(Engine::UINavigation::NavigationOutputPort exitPort);

  std::string SceneAddressKey;

 protected:
  bool IsCurrent() const;
  bool IgnoresPlayer(int playerIndex) const;
  // Cleared when the node is destroyed, for work still awaiting.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 private:
  void StartListeners();
  void StopListeners();
  void StartTimer();
  Engine::Task<void> RunTimer(float seconds, Engine::UINavigation::NavigationOutputPort port,
                              Engine::CancellationToken token);

  std::vector<Engine::Subscription> signalSubscriptions_;
  Engine::Subscription backSubscription_;
  Engine::Subscription buttonSubscription_;
  Engine::Subscription toggleSubscription_;
  Engine::Subscription viewSubscription_;
  bool listening_ = false;
  std::unique_ptr<Engine::CancellationTokenSource> timer_;
};

}  // namespace Vantorel
