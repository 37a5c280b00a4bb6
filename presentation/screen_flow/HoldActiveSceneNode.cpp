/*
 * Loads a scene on entering the node and turns timers and input signals into a way out of it.
 * OnEnter subscribes to the graph's signals, starts the timer and then loads the scene; OnExit
 * undoes the first two but leaves the scene alone. Signal handlers pick an output port and start a
 * coroutine that unloads the scene before it moves the graph. Since the node may be left or
 * destroyed during an await, the coroutines check alive_ and then IsCurrent before they navigate.
 */
#include "presentation/screen_flow/HoldActiveSceneNode.hpp"

#include <nlohmann/json.hpp>

#include "platform/async/Async.hpp"
#include "platform/ui/navigation/NavigationGraph.hpp"
#include "presentation/screen_flow/AddressableSceneLoader.hpp"

namespace Vantorel {

using namespace Engine::UINavigation;

// Coroutines hold their own copy of the alive_ pointer, so they can read the false after the node
// is gone.
HoldActiveSceneNode::~HoldActiveSceneNode() {
  *alive_ = false;
  StopListeners();
}

void HoldActiveSceneNode::Read(const nlohmann::json& stored) {
  NavigationNode::Read(stored);
  // A missing key gives an empty address; a value that is not a string makes value() throw.
  SceneAddressKey = stored.value("SceneAddressKey", std::string());
}

bool HoldActiveSceneNode::IsCurrent() const { return graph().current() == this; }

// For a node of player 0, a signal from player 1 is ignored in multiplayer mode and accepted
// otherwise.
bool HoldActiveSceneNode::IgnoresPlayer(int playerIndex) const {
  return graph().signals().multiplayerMode && playerIndex != this->playerIndex();
}

void HoldActiveSceneNode::OnEnter() {
  // Subscribed before the timer starts, because StartTimer may leave the node at once; subscribing
  // afterwards would leave a node that is no longer current listening.
  StartListeners();
  StartTimer();
  // A zero delay may already have left the node; its scene is then not loaded at all.
  if (IsCurrent()) Run();
}

void HoldActiveSceneNode::OnExit() {
  StopListeners();
  if (timer_) timer_->Cancel();
  timer_.reset();
}

void HoldActiveSceneNode::Run() {
  Engine::Async::Forget(AddressableSceneLoader::Instance().Load(SceneAddressKey, Engine::LoadSceneMode::Additive, true, {}, 0.0f));
}

void HoldActiveSceneNode::StartListeners() {
  NavigationSignals& signals = graph().signals();
  backSubscription_ = signals.backButton.Add([this](int player) { OnBackButton(player); });
  buttonSubscription_ = signals.button.Add([this](const ButtonSignal& data) { OnUIButtonSignal(data); });
  toggleSubscription_ = signals.toggle.Add([this](const ToggleSignal& data) { OnUIToggleSignal(data); });
  viewSubscription_ = signals.view.Add([this](const ViewSignal& data) { OnUIViewSignal(data); });
  for (const auto& port : outputs()) {
    if (port.trigger != Trigger::Signal) continue;
    // The port is captured by value, so the handler does not depend on the loop variable.
    signalSubscriptions_.push_back(signals.signal.Add([this, port](const std::string& stream) {
      if (stream == port.signal) Engine::Async::Forget(UnloadHeldSceneAndExitNode(port));
    }));
  }
  listening_ = true;
}

void HoldActiveSceneNode::StopListeners() {
  // Both OnExit and the destructor come here; the flag makes the second call do nothing and not
  // touch the graph.
  if (!listening_) return;
  NavigationSignals& signals = graph().signals();
  signals.backButton.Remove(backSubscription_);
  signals.button.Remove(buttonSubscription_);
  signals.toggle.Remove(toggleSubscription_);
  signals.view.Remove(viewSubscription_);
  for (const auto& subscription : signalSubscriptions_) signals.signal.Remove(subscription);
  signalSubscriptions_.clear();
  listening_ = false;
}

// Only the shortest delay counts, and on a tie the earlier port wins. Delays of 5, 3 and 10000
// seconds start one timer of 3, as 10000 reaches kNoTimerSeconds. Zero or less leaves at once
// without a timer.
void HoldActiveSceneNode::StartTimer() {
  const NavigationOutputPort* shortest = nullptr;
  for (const auto& port : outputs()) {
    if (port.trigger != Trigger::TimeDelay || port.timeDelay >= kNoTimerSeconds) continue;
    if (!shortest || port.timeDelay < shortest->timeDelay) shortest = &port;
  }
  if (!shortest) return;
  if (shortest->timeDelay <= 0.0f) {
    GoToNextNode(*shortest);
    return;
  }
  timer_ = std::make_unique<Engine::CancellationTokenSource>();
  Engine::Async::Forget(RunTimer(shortest->timeDelay, *shortest, timer_->Token()));
}

// The port and token are taken by value because the coroutine outlives the call that started it.
Engine::Task<void> HoldActiveSceneNode::RunTimer(float seconds, NavigationOutputPort port,
                                                 Engine::CancellationToken token) {
  std::shared_ptr<bool> alive = alive_;
  try {
    co_await Engine::Async::DelaySeconds(seconds, Engine::TimeDomain::Scaled, token);
  } catch (const Engine::OperationCanceledException&) {
    co_return;
  }
  // *alive is tested first: IsCurrent reads the node, which may have been destroyed during the
  // delay.
  if (*alive && !token.IsCancellationRequested() && IsCurrent()) GoToNextNode(port);
}

void HoldActiveSceneNode::OnBackButton(int /*playerIndex*/) {
  if (canGoBack()) Engine::Async::Forget(UnloadHeldSceneAndGoBack(playerIndex()));
}

// The first matching port in output order wins. A back-button port answers a back-button signal
// whatever its category and name, and serves as the exit only when going back is not possible.
void HoldActiveSceneNode::OnUIButtonSignal(const ButtonSignal& data) {
  if (IgnoresPlayer(data.playerIndex)) return;
  for (const auto& port : outputs()) {
    if (port.trigger != Trigger::UIButton) continue;
    if (port.backButton && data.backButton) {
      if (canGoBack()) {
        Engine::Async::Forget(UnloadHeldSceneAndGoBack(playerIndex()));
      } else {
        Engine::Async::Forget(UnloadHeldSceneAndExitNode(port));
      }
      return;
    }
    if (port.buttonCategory == data.category && port.buttonName == data.name) {
      Engine::Async::Forget(UnloadHeldSceneAndExitNode(port));
      return;
    }
  }
}

void HoldActiveSceneNode::OnUIToggleSignal(const ToggleSignal& data) {
  for (const auto& port : outputs()) {
    if (port.trigger != Trigger::UIToggle) continue;
    if (port.toggleCategory != data.category || port.toggleName != data.name) continue;
    // Any takes both states. Otherwise the port's wish is compared with the toggle: for a port set
    // to neither Any nor On, false == isOn holds just when the toggle is off.
    const bool commandMatches = port.commandToggle == CommandToggle::Any ||
                                (port.commandToggle == CommandToggle::On) == data.isOn;
    if (!commandMatches) continue;
    if (graph().signals().multiplayerMode && port.playerIndex != data.playerIndex) continue;
    Engine::Async::Forget(UnloadHeldSceneAndExitNode(port));
    return;
  }
}

void HoldActiveSceneNode::OnUIViewSignal(const ViewSignal& data) {
  for (const auto& port : outputs()) {
    if (port.trigger != Trigger::UIView) continue;
    if (port.viewCategory != data.category || port.viewName != data.name) continue;
    if (graph().signals().multiplayerMode && port.playerIndex != data.playerIndex) continue;
    // The instant variants count the same as the animated ones.
    const bool accepted = port.commandShowHide == CommandShowHide::Show
                              ? data.action == ViewAction::Show || data.action == ViewAction::InstantShow
                              : data.action == ViewAction::Hide || data.action == ViewAction::InstantHide;
    if (!accepted) continue;
    Engine::Async::Forget(UnloadHeldSceneAndExitNode(port));
    return;
  }
}

Engine::Task<void> HoldActiveSceneNode::UnloadHeldSceneAndExitNode(NavigationOutputPort exitPort) {
  std::shared_ptr<bool> alive = alive_;
  co_await AddressableSceneLoader::Instance().Unload(SceneAddressKey);
  // The result of the unload is not consulted here, so a failed one that returns false still lets
  // the node exit.
  if (*alive && IsCurrent()) GoToNextNode(exitPort);
}

Engine::Task<void> HoldActiveSceneNode::UnloadHeldSceneAndGoBack(int playerIndex) {
  std::shared_ptr<bool> alive = alive_;
  const bool unloaded = co_await AddressableSceneLoader::Instance().Unload(SceneAddressKey);
  // Going back, unlike exiting through a port, requires that the unload reported success.
  if (unloaded && *alive && IsCurrent()) graph().GoBack(playerIndex);
}

}  // namespace Vantorel
