#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "persistence/time/counters/ITimer.hpp"
#include "persistence/time/counters/IUnsafeTimeCounterSpan.hpp"
#include "persistence/time/counters/StopWatch.hpp"
#include "platform/async/CancellationToken.hpp"

namespace BrannicGames::EpochTime::TimeCounter {

// A countdown kept by an inner stopwatch under the timer's own prefix. Once started it waits
// the remaining seconds in scaled game time, then checks them against its time source: when
// game time ran ahead of the source (faster game speed, a clock set back) it waits again for
// what the source says remains, until the whole count has passed on the source.
class Timer : public ITimer, public IUnsafeTimeCounterSpan, public std::enable_shared_from_this<Timer> {
 public:
  Timer() = default;

  const std::string& Id() const override { return id; }
  bool IsRunning() const override { return isRunning; }
  bool IsPaused() const override { return isPaused; }
  bool IsCompleted() const override { return stopWatch && stopWatch->IsCompleted(); }
  bool IsRunFromLastSession() const override { return stopWatch && stopWatch->IsRunFromLastSession(); }

  Engine::Task<std::optional<int64_t>> TryStart(int64_t secondsToCount,
                                                std::optional<int64_t> overrideNowUnixTimestamp = std::nullopt) override;
  Engine::Task<bool> TryPause() override;
  Engine::Task<bool> TryResume() override;
  // Waits for the countdown to finish; gives the remaining seconds once the stopwatch has
  // ended, none otherwise.
  Engine::Task<std::optional<int64_t>> TryEnd() override;
  Engine::Task<std::optional<int64_t>> GetElapsedSeconds(
      std::optional<int64_t> overrideNowUnixTimestamp = std::nullopt) override;
  int64_t GetPausedTotalSeconds(int64_t nowUnixTimestamp) override;
  void Setup(std::string id, std::string savePrefix, std::shared_ptr<IPersistentData> persistentData,
             std::shared_ptr<ILogger> logger, std::shared_ptr<Internet::IInternetConnection> internetConnection,
             std::shared_ptr<IUnixTimestampProvider> timestampProvider) override;
  // Ends a running countdown without completing it and forgets the stored values.
  void Reset() override;

  Database::DateTimeTicks GetUnsafeElapsedTimeSpan() const override;
  Database::DateTimeTicks GetUnsafePausedTimeSpan() const override;

  // The countdown's wait, or an empty task when none was started: true when it completed.
  Engine::Task<bool> CurrentRunLoop() const { return currentRunLoopTask; }

 private:
  Engine::Task<std::optional<int64_t>> GetRemainTime(std::optional<int64_t> overrideNow = std::nullopt);
  Engine::Task<std::optional<int64_t>> GetRealRemainSeconds(int64_t secondsToCount,
                                                            std::optional<int64_t> overrideNow = std::nullopt);
  Engine::Task<bool> TryInitializeStopwatch(std::optional<int64_t> overrideNow);

  Engine::Task<std::optional<int64_t>> TryStartAsync(std::shared_ptr<Timer> self, int64_t secondsToCount,
                                                     std::optional<int64_t> overrideNow);
  Engine::Task<bool> TryPauseAsync(std::shared_ptr<Timer> self);
  Engine::Task<bool> TryResumeAsync(std::shared_ptr<Timer> self);
  Engine::Task<std::optional<int64_t>> TryEndAsync(std::shared_ptr<Timer> self);
  Engine::Task<bool> RunLoop(std::shared_ptr<Timer> self, int64_t secondsToCount, bool shouldAwaitSecondsToCount,
                             uint64_t run);

  std::string id;
  std::shared_ptr<StopWatch> stopWatch;
  std::shared_ptr<ILogger> logger;
  std::shared_ptr<Internet::IInternetConnection> internetConnection;
  int64_t maxAllowedSecondsToElapse = 0;
  Engine::Task<bool> currentRunLoopTask;
  Engine::CancellationTokenSource cancellationTokenSource;
  bool isRunning = false;
  bool isPaused = false;
  // Changed by every Reset, so that a wait started before it cannot complete the countdown.
  uint64_t runGeneration = 0;
};

}  // namespace BrannicGames::EpochTime::TimeCounter
