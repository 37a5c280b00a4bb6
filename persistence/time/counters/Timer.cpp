/*
 * Turns a StopWatch into a countdown: the time left is the allowed seconds less what the stopwatch
 * has counted. TryStart starts the stopwatch and launches RunLoop, which waits locally, ends the
 * stopwatch and checks against the time source that the seconds have passed, waiting again if not.
 * A pause cancels the wait and parks the loop until the stopwatch resumes. Reset raises
 * runGeneration, by which a loop from an earlier start knows it is stale. TryEnd awaits the loop
 * instead of cutting it short.
 */
#include "persistence/time/counters/Timer.hpp"

#include <algorithm>
#include <functional>

#include "persistence/time/UnixTimestampConstants.hpp"
#include "platform/async/Async.hpp"

namespace BrannicGames::EpochTime::TimeCounter {
namespace {
const std::string& Tag() { return UnixTimestampConstants::LoggerTag; }
}  // namespace

void Timer::Setup(std::string id, std::string savePrefix, std::shared_ptr<IPersistentData> persistentData,
                  std::shared_ptr<ILogger> logger, std::shared_ptr<Internet::IInternetConnection> internetConnection,
                  std::shared_ptr<IUnixTimestampProvider> timestampProvider) {
  this->id = id;
  this->logger = logger;
  this->internetConnection = internetConnection;
  stopWatch = std::make_shared<StopWatch>();
  stopWatch->Setup(std::move(id), std::move(savePrefix), std::move(persistentData), std::move(logger),
                   std::move(internetConnection), std::move(timestampProvider));
}

Engine::Task<std::optional<int64_t>> Timer::GetRemainTime(std::optional<int64_t> overrideNow) {
  std::optional<int64_t> elapsed = co_await stopWatch->GetElapsedSeconds(overrideNow);
  if (!elapsed) {
    logger->LogError(Tag(), "Timer failed to get now timestamp.");
    co_return std::nullopt;
  }
  // Goes negative once the source is past the end: 60 allowed and 75 counted give -15.
  int64_t remain = maxAllowedSecondsToElapse - *elapsed;
  logger->Log(Tag(), "Timer remains " + std::to_string(remain));
  co_return remain;
}

Engine::Task<std::optional<int64_t>> Timer::GetRealRemainSeconds(int64_t secondsToCount,
                                                                 std::optional<int64_t> overrideNow) {
  std::optional<int64_t> remain = secondsToCount;
  // A fresh start waits the full count without asking the source; one carried over gets what is
  // left, held at zero if it ran out in the meantime.
  if (stopWatch->IsRunFromLastSession()) {
    remain = co_await GetRemainTime(overrideNow);
    if (!remain) {
      logger->LogError(Tag(), "Timer failed to retrieve remain time based on last session.");
      co_return std::nullopt;
    }
  }
  co_return std::max<int64_t>(0, *remain);
}

Engine::Task<bool> Timer::TryInitializeStopwatch(std::optional<int64_t> overrideNow) {
  std::optional<int64_t> started = co_await stopWatch->TryStart(overrideNow);
  if (!started) {
    logger->LogError(Tag(), "Timer failed to start.");
    co_return false;
  }
  if (stopWatch->IsRunFromLastSession()) {
    std::optional<int64_t> remain = co_await GetRemainTime(overrideNow);
    if (!remain) {
      logger->LogError(Tag(), "Timer failed to resume from last session, failed to retrieve remain time.");
      co_return false;
    }
  }
  co_return true;
}

Engine::Task<std::optional<int64_t>> Timer::TryStart(int64_t secondsToCount,
                                                     std::optional<int64_t> overrideNowUnixTimestamp) {
  return TryStartAsync(shared_from_this(), secondsToCount, overrideNowUnixTimestamp);
}

Engine::Task<std::optional<int64_t>> Timer::TryStartAsync(std::shared_ptr<Timer> self, int64_t secondsToCount,
                                                          std::optional<int64_t> overrideNow) {
  if (isRunning) {
    logger->Log(Tag(), "Timer already running. Returning remain time");
    co_return co_await GetRemainTime(overrideNow);
  }
  if (internetConnection && !internetConnection->IsInternetAvailable()) {
    logger->LogError(Tag(), "ServerTimer requires internet connectivity.");
    co_return std::nullopt;
  }
  // Set before the stopwatch starts, because GetRemainTime subtracts from it during
  // initialization.
  maxAllowedSecondsToElapse = secondsToCount;
  if (!co_await TryInitializeStopwatch(overrideNow)) co_return std::nullopt;
  isRunning = true;
  isPaused = stopWatch->IsPaused();
  std::optional<int64_t> remain = co_await GetRealRemainSeconds(secondsToCount);
  if (!remain) {
    // Without a wait this timer could never complete in this session; a later start retries.
    isRunning = false;
    co_return std::nullopt;
  }
  // A pause restored from the last session starts the loop without a wait, so it goes straight to
  // parking. The generation is passed by value, which lets the loop tell later whether Reset has
  // ended its run.
  currentRunLoopTask = RunLoop(self, *remain, !isPaused, runGeneration);
  co_return remain;
}

Engine::Task<bool> Timer::RunLoop(std::shared_ptr<Timer>, int64_t secondsToCount, bool shouldAwaitSecondsToCount,
                                  uint64_t run) {
  // Each pass waits at least one second of game time (only a remainder of one second or more
  // leads to another pass), so the loop never spins; it ends once the source has caught up.
  while (true) {
    if (shouldAwaitSecondsToCount) {
      logger->Log(Tag(), "Timer will wait for " + std::to_string(secondsToCount) + " seconds");
      Engine::CancellationToken token = cancellationTokenSource.Token();
      try {
        co_await Engine::Async::DelaySeconds(static_cast<double>(secondsToCount), token);
      } catch (const Engine::OperationCanceledException&) {
        // A pause or a reset ended the wait; both are handled below.
      }
    }
    if (run == runGeneration && isPaused) {
      logger->Log(Tag(), "Timer paused");
      // A cancelled source stays cancelled, so the loop needs a new one before it waits again;
      // with the old one the next wait would end at once and the run would count as cancelled.
      cancellationTokenSource = Engine::CancellationTokenSource();
      // Watches the stopwatch itself, which also reads as not paused after Reset, so the parked
      // loop of a reset timer wakes and ends below.
      std::function<bool()> resumed = [watch = stopWatch] { return !watch->IsPaused(); };
      co_await Engine::Async::WaitUntil(std::move(resumed));
      if (run == runGeneration) {
        isPaused = false;
        std::optional<int64_t> remain = co_await GetRemainTime();
        if (!remain) {
          logger->LogError(Tag(), "Timer failed to resume from pause, failed to retrieve remain time.");
          co_return false;
        }
        secondsToCount = *remain;
        shouldAwaitSecondsToCount = true;
        continue;
      }
    }
    // Reset installs a new source after cancelling the old one, so the cancellation flag alone
    // could miss it; the generation catches that.
    if (run != runGeneration || cancellationTokenSource.IsCancellationRequested()) {
      logger->Log(Tag(), "Timer Cancelled");
      co_return false;
    }
    // Fixes the stop time first, so the remainder below is measured to that stop. For a count that
    // had already ended in an earlier session this gives back the stored result.
    std::optional<int64_t> ended = co_await stopWatch->TryEnd();
    if (!ended) {
      logger->LogError(Tag(), "Timer failed to stop.");
      co_return false;
    }
    std::optional<int64_t> remain = co_await GetRemainTime();
    if (!remain) {
      logger->LogError(Tag(), "Failed to validate timer remain seconds.");
      co_return false;
    }
    // The remainder is in whole seconds, so this means zero or less. With 60 allowed and 57
    // counted, 3 remain and the loop waits 3 more.
    if (*remain < 1) {
      logger->Log(Tag(), "Timer completed successfully.");
      co_return true;
    }
    logger->LogWarning(Tag(), "Time travel detected, awaiting remain real time.");
    // The end came before the source had counted the seconds: take it back, so the next pass
    // ends the stopwatch anew at the source's later time (and a restart in between finds the
    // timer still running).
    stopWatch->ReopenAfterEarlyEnd();
    // Tests that the source still answers; the next wait uses the remainder taken at the early
    // stop.
    std::optional<int64_t> elapsed = co_await stopWatch->GetElapsedSeconds();
    if (!elapsed) {
      logger->LogError(Tag(), "Timer failed to get now timestamp from time travel flow.");
      co_return false;
    }
    secondsToCount = *remain;
    shouldAwaitSecondsToCount = true;
  }
}

Engine::Task<bool> Timer::TryPause() { return TryPauseAsync(shared_from_this()); }

Engine::Task<bool> Timer::TryPauseAsync(std::shared_ptr<Timer>) {
  if (isPaused) co_return false;
  bool paused = co_await stopWatch->TryPause();
  if (paused) {
    // Set before the cancel: the woken loop must see the pause, or it would take the cancellation
    // for the end of its run.
    isPaused = true;
    // Ends the running wait; the loop then parks until the resume.
    cancellationTokenSource.Cancel();
  }
  co_return paused;
}

Engine::Task<bool> Timer::TryResume() { return TryResumeAsync(shared_from_this()); }

Engine::Task<bool> Timer::TryResumeAsync(std::shared_ptr<Timer>) {
  if (!isPaused) co_return false;
  bool resumed = co_await stopWatch->TryResume();
  isPaused = !resumed;
  co_return resumed;
}

Engine::Task<std::optional<int64_t>> Timer::TryEnd() { return TryEndAsync(shared_from_this()); }

// Waits for the loop to finish, which during a pause means until the resume. Null means the
// stopwatch holds no stop, as after a reset or when the loop gave up for lack of a time.
Engine::Task<std::optional<int64_t>> Timer::TryEndAsync(std::shared_ptr<Timer>) {
  if (currentRunLoopTask.IsValid()) co_await currentRunLoopTask;
  isRunning = false;
  if (!stopWatch->IsCompleted()) co_return std::nullopt;
  co_return co_await GetRemainTime();
}

Engine::Task<std::optional<int64_t>> Timer::GetElapsedSeconds(std::optional<int64_t> overrideNowUnixTimestamp) {
  return stopWatch->GetElapsedSeconds(overrideNowUnixTimestamp);
}

int64_t Timer::GetPausedTotalSeconds(int64_t nowUnixTimestamp) { return stopWatch->GetPausedTotalSeconds(nowUnixTimestamp); }

Database::DateTimeTicks Timer::GetUnsafeElapsedTimeSpan() const {
  // Local time can run past the count: with 60 s allowed and 63 s measured, the span stays at 60
  // s. After Reset the cap is zero.
  Database::DateTimeTicks cap = std::chrono::seconds(std::max<int64_t>(0, maxAllowedSecondsToElapse));
  return std::min(stopWatch->GetUnsafeElapsedTimeSpan(), cap);
}

Database::DateTimeTicks Timer::GetUnsafePausedTimeSpan() const { return stopWatch->GetUnsafePausedTimeSpan(); }

void Timer::Reset() {
  // Raised before the cancel, so that a loop woken by it already sees its run as over.
  ++runGeneration;
  cancellationTokenSource.Cancel();
  stopWatch->Reset();
  isRunning = false;
  isPaused = false;
  maxAllowedSecondsToElapse = 0;
  cancellationTokenSource = Engine::CancellationTokenSource();
}

}  // namespace BrannicGames::EpochTime::TimeCounter
