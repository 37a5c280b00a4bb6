#pragma once

#include <functional>
#include <memory>

#include "persistence/time/timers/ITimer.hpp"
#include "persistence/time/timers/Wait.hpp"

namespace BrannicGames {

// Calls back after each repetition of totalTime seconds of game time, without drift from late
// frames: repetition k ends at startTime + (k + 1) x totalTime + PausedTime. A repetition count
// of -1 repeats until stopped, 0 ends without a call. Time spent paused moves the ends later.
class StopWatch : public Wait, public ITimer {
 public:
  // Started at once.
  static std::shared_ptr<StopWatch> Create(TimerListener* host, float time, std::function<void()> callback,
                                           int repetitions);
  // Paused and not started: Start() runs it.
  static std::shared_ptr<StopWatch> CreateIdle(TimerListener* host, float time, std::function<void()> callback,
                                               int repetitions);

  float startTime = 0.0f;
  float totalTime = 0.0f;
  int CurrentRepetition = 0;
  int RepetitionsCount = 0;
  float RemainingTime = 0.0f;
  float PausedTime = 0.0f;

  // The share of the current repetition that has passed; a repetition without length counts
  // as passed.
  float Progression() const;
  bool IsActive() const override { return HasRoutine(); }
  bool InfiniteRepetitions() const { return RepetitionsCount == -1; }
  // The game time at which the current repetition ends.
  float GetStopTime() const;

  void Start() override;
  void Stop() override { Wait::Stop(); }
  // Starts the count again from now when running; otherwise nothing.
  void Reset() override;

 protected:
  Engine::Task<void> WaitAndDo(std::shared_ptr<Wait> keepAlive, Engine::CancellationToken token) override;
  std::string RefusalPrefix() const override { return ""; }

 private:
  StopWatch(TimerListener* host, float time, std::function<void()> callback, int repetitions);
};

}  // namespace BrannicGames
