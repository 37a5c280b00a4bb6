/*
 * Runs a wait as a routine on its host and guards each control call by whether that routine is
 * live. Starting stores a handle, which the other calls check through the host; stopping clears
 * it, while pausing and resuming only flip a flag and leave the routine in place.
 */
#include "persistence/time/timers/Wait.hpp"

#include "platform/log/Log.hpp"

namespace BrannicGames {

Wait::Wait(TimerListener* host, std::function<void()> actionToRun) : host(host), actionToRun(std::move(actionToRun)) {}

bool Wait::HasRoutine() const {
  TimerListener* listener = host.Get();
  return listener && currentRoutine && listener->IsRoutineRunning(currentRoutine);
}

void Wait::RunRoutine() {
  TimerListener* listener = host.Get();
  if (!listener) {
    Engine::Log::Error(RefusalPrefix() + "Cant start a wait whose host was destroyed!");
    return;
  }
  // The lambda holds this shared pointer, so the wait outlives its caller's last reference;
  // shared_from_this requires that a shared_ptr already owns the wait.
  std::shared_ptr<Wait> self = shared_from_this();
  currentRoutine = listener->StartRoutine(
      [self](Engine::CancellationToken token) { return self->WaitAndDo(self, std::move(token)); });
}

void Wait::Start() {
  if (HasRoutine()) {
    Engine::Log::Error(RefusalPrefix() + "Cant start an already running condition watcher...");
    return;
  }
  RunRoutine();
}

void Wait::Stop() {
  if (!HasRoutine()) {
    Engine::Log::Error(RefusalPrefix() + "Cant stop a null coroutine!");
    return;
  }
  // HasRoutine has just found the host alive, so it can be used directly.
  host->StopRoutine(currentRoutine);
  currentRoutine = {};
}

void Wait::Pause() {
  if (!HasRoutine()) {
    Engine::Log::Error(RefusalPrefix() + "Cant pause a null coroutine!");
    return;
  }
  Paused = true;
}

void Wait::Resume() {
  if (!HasRoutine()) {
    Engine::Log::Error(RefusalPrefix() + "Cant resume a null coroutine!");
    return;
  }
  Paused = false;
}

}  // namespace BrannicGames
