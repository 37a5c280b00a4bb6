#pragma once

#include <functional>
#include <memory>
#include <string>

#include "persistence/time/timers/TimerListener.hpp"
#include "platform/core/Ref.hpp"

namespace BrannicGames {

// A wait run as a routine of its host component, resumed at the end of frames. Wrong calls
// (starting twice; stopping, pausing or resuming without a routine) write an error line to
// the engine log and change nothing. A wait keeps itself alive while its routine runs.
class Wait : public std::enable_shared_from_this<Wait> {
 public:
  virtual ~Wait() = default;
  Wait(const Wait&) = delete;
  Wait& operator=(const Wait&) = delete;

  bool Paused = false;

  virtual void Start();
  virtual void Pause();
  virtual void Resume();
  virtual void Stop();
  void Kill() { Stop(); }

 protected:
  Wait(TimerListener* host, std::function<void()> actionToRun);

  // The routine; it ends by itself, or when its token is cancelled.
  virtual Engine::Task<void> WaitAndDo(std::shared_ptr<Wait> keepAlive, Engine::CancellationToken token) = 0;
  // "[ConditionWatcher] " for condition watchers; the refusal lines start with it.
  virtual std::string RefusalPrefix() const = 0;

  bool HasRoutine() const;
  void RunRoutine();

  Engine::Ref<TimerListener> host;
  Engine::RoutineHandle currentRoutine;
  std::function<void()> actionToRun;
};

}  // namespace BrannicGames
