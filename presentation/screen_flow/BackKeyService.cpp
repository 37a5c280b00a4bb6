/*
 * Keeps back-key actions as a stack whose last entry is the one that runs, with a shared flag that
 * blocks further presses during the cool-down.
 */
#include "presentation/screen_flow/BackKeyService.hpp"

#include <algorithm>

#include "platform/async/Async.hpp"

namespace Vantorel {

void BackKeyService::RegisterEvent(BackKeyAction action, float delay) {
  registeredActions.push_back(BackKeyEntry{std::move(action), delay});
}

void BackKeyService::UnregisterEvent(const BackKeyAction& action) {
  // If equal actions are registered twice, the earlier entry goes; an unknown action is ignored.
  auto found = std::find_if(registeredActions.begin(), registeredActions.end(),
                            [&](const BackKeyEntry& entry) { return entry.BackKeyAction == action; });
  if (found != registeredActions.end()) registeredActions.erase(found);
}

void BackKeyService::ExecuteBackKey() {
  if (!*canExecute || registeredActions.empty()) return;
  // A copy, because the action may unregister itself or register another while it runs, which
  // would invalidate a reference into the vector.
  BackKeyEntry entry = registeredActions.back();
  // The cool-down runs whatever the action does, failures included; nothing waits for it.
  *canExecute = false;
  Engine::Async::DelaySeconds(entry.Delay, Engine::TimeDomain::Realtime).ContinueWith([flag = canExecute] { *flag = true; });
  entry.BackKeyAction.run();
}

}  // namespace Vantorel
