/*
 * Runs a repeating wait as one coroutine that looks at the game clock at the end of each frame.
 * WaitAndDo sets the counters when a run begins, then works out each end from the start, the
 * repetitions done and the time spent paused. Reset rewrites those same fields under a running
 * loop, which picks them up at its next check.
 */
#include "persistence/time/timers/StopWatch.hpp"

#include <algorithm>

#include "platform/async/Async.hpp"
#include "platform/loop/Time.hpp"

namespace BrannicGames {

StopWatch::StopWatch(TimerListener* host, float time, std::function<void()> callback, int repetitions)
    : Wait(host, std::move(callback)) {
  totalTime = time;
  RepetitionsCount = repetitions;
}

std::shared_ptr<StopWatch> StopWatch::Create(TimerListener* host, float time, std::function<void()> callback,
                                             int repetitions) {
  std::shared_ptr<StopWatch> stopWatch(new StopWatch(host, time, std::move(callback), repetitions));
  stopWatch->Start();
  return stopWatch;
}

std::shared_ptr<StopWatch> StopWatch::CreateIdle(TimerListener* host, float time, std::function<void()> callback,
                                                 int repetitions) {
  std::shared_ptr<StopWatch> stopWatch(new StopWatch(host, time, std::move(callback), repetitions));
  stopWatch->Paused = true;
  return stopWatch;
}

float StopWatch::Progression() const {
  if (totalTime == 0.0f) return 1.0f;
  return (totalTime - RemainingTime) / totalTime;
}

float StopWatch::GetStopTime() const {
  return startTime + totalTime * static_cast<float>(CurrentRepetition) + PausedTime + totalTime;
}

void StopWatch::Start() {
  if (HasRoutine()) {
    Wait::Start();  // writes the refusal
    return;
  }
  // CreateIdle leaves Paused set; were it not cleared here, the new run would only add up
  // PausedTime and not reach its callback.
  Paused = false;
  RunRoutine();
}

void StopWatch::Reset() {
  if (!HasRoutine()) return;
  CurrentRepetition = 0;
  RemainingTime = totalTime;
  startTime = Engine::Time::time();
  PausedTime = 0.0f;
}

Engine::Task<void> StopWatch::WaitAndDo(std::shared_ptr<Wait>, Engine::CancellationToken token) {
  CurrentRepetition = 0;
  RemainingTime = totalTime;
  // Taken before the first wait, so that frame already counts towards the first repetition.
  startTime = Engine::Time::time();
  PausedTime = 0.0f;
  co_await Engine::Async::WaitForEndOfFrame(token);

  while (RepetitionsCount == -1 || CurrentRepetition < RepetitionsCount) {
    // Measured from the fixed start, not from the last callback. With startTime 10, totalTime 2
    // and a frame arriving at 15, the ends at 12 and 14 are both past, so two callbacks run in
    // that frame and the third is due at 16.
    RemainingTime = std::max(0.0f, GetStopTime() - Engine::Time::time());
    bool waited = false;
    while (RemainingTime > 0.0f || Paused) {
      co_await Engine::Async::WaitForEndOfFrame(token);
      waited = true;
      if (Paused) {
        // RemainingTime is left alone here, so Progression stands still during a pause.
        PausedTime += Engine::Time::deltaTime();
      } else {
        RemainingTime = std::max(0.0f, GetStopTime() - Engine::Time::time());
      }
    }
    if (actionToRun) actionToRun();
    // A callback that stopped this wait ends it here, not one repetition later.
    token.ThrowIfCancellationRequested();
    ++CurrentRepetition;
    // Repetitions without length would otherwise call back for ever within one frame.
    if (!waited && totalTime <= 0.0f) co_await Engine::Async::WaitForEndOfFrame(token);
  }
  currentRoutine = {};
}

}  // namespace BrannicGames
