/*
 * Polls a condition at the end of each frame and runs the stored action once it holds. Create
 * hands back a watcher even when it refuses to start one, so callers cannot tell a refusal from a
 * null result.
 */
#include "persistence/time/timers/ConditionWatcher.hpp"

#include "platform/async/Async.hpp"
#include "platform/log/Log.hpp"

namespace BrannicGames {

std::shared_ptr<ConditionWatcher> ConditionWatcher::Create(TimerListener* host, ConditionCheckCallback condition,
                                                           std::function<void()> callback) {
  std::shared_ptr<ConditionWatcher> watcher(new ConditionWatcher(host, std::move(callback)));
  if (!condition) {
    Engine::Log::Error("[ConditionWatcher] Cant wait a null condition...");
    return watcher;
  }
  if (!watcher->actionToRun) {
    Engine::Log::Error("[ConditionWatcher] Cant wait to call a null callback...");
    return watcher;
  }
  watcher->conditionCheck = std::move(condition);
  watcher->Start();
  return watcher;
}

Engine::Task<void> ConditionWatcher::WaitAndDo(std::shared_ptr<Wait>, Engine::CancellationToken token) {
  co_await Engine::Async::WaitForEndOfFrame(token);
  // Both tests are repeated after the inner waits, since the condition can lapse during a pause
  // and a pause can begin while it is awaited. The condition may therefore be called more than
  // once in a frame.
  while (!conditionCheck() || Paused) {
    while (Paused) co_await Engine::Async::WaitForEndOfFrame(token);
    while (!conditionCheck()) co_await Engine::Async::WaitForEndOfFrame(token);
  }
  if (actionToRun) {
    actionToRun();
  } else {
    Engine::Log::Error("[ConditionWatcher] Cant call a null callback action!");
  }
  currentRoutine = {};
}

}  // namespace BrannicGames
