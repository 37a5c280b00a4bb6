/*
 * Works out elapsed seconds from stored Unix times: the stop, the pause start or now, less the
 * start and the finished pauses. TryStart loads the stored values and begins a count, carries one
 * on or finds it ended. TryPause, TryResume and TryEnd then take a time from the provider and
 * store the change at once, so a later session can carry on from it. A value of -1 marks a time
 * that is not set. Two monotonic stopwatches run alongside for the unsafe spans.
 */
#include "persistence/time/counters/StopWatch.hpp"

#include <algorithm>

#include "persistence/time/UnixTimestampConstants.hpp"
#include "platform/text/Format.hpp"

namespace BrannicGames::EpochTime::TimeCounter {
namespace {
const std::string& Tag() { return UnixTimestampConstants::LoggerTag; }
// 9999-12-31 23:59:59 UTC, the last second of the calendar the game's dates cover.
constexpr int64_t LatestCalendarSecond = 253'402'300'799;
}  // namespace

void StopWatch::Setup(std::string id, std::string savePrefix, std::shared_ptr<IPersistentData> persistentData,
                      std::shared_ptr<ILogger> logger, std::shared_ptr<Internet::IInternetConnection> internetConnection,
                      std::shared_ptr<IUnixTimestampProvider> timestampProvider) {
  this->id = std::move(id);
  this->persistentData = std::move(persistentData);
  this->logger = std::move(logger);
  this->internetConnection = std::move(internetConnection);
  this->timestampProvider = std::move(timestampProvider);
  // The keys use this->id because the parameter has already been moved from; prefix ONLINE_TIMER
  // and id a give the start key ONLINE_TIMER_START_a.
  startTimestampPersistKey = Engine::Format(StartUnixTimestampPersistKeyBase, savePrefix, this->id);
  stopTimestampPersistKey = Engine::Format(StopUnixTimestampPersistKeyBase, savePrefix, this->id);
  pauseStartTimestampPersistKey = Engine::Format(PauseStartUnixTimestampPersistKeyBase, savePrefix, this->id);
  pauseTotalSecondsPersistKey = Engine::Format(PauseTotalSecondsPersistKeyBase, savePrefix, this->id);
}

bool StopWatch::PassesConnectivityCheck() {
  // Being set up without a connection object means that none is needed, so the check passes.
  if (!internetConnection) return true;
  if (internetConnection->IsInternetAvailable()) return true;
  logger->LogError(Tag(), "Requires internet connectivity.");
  return false;
}

void StopWatch::LoadPersistValues() {
  LoadPersistValue(startTimestampPersistKey, startUnixTimestamp);
  LoadPersistValue(stopTimestampPersistKey, stopUnixTimestamp);
  LoadPersistValue(pauseStartTimestampPersistKey, lastPauseStartUnixTimespan);
  LoadPersistValue(pauseTotalSecondsPersistKey, pausedTotalSeconds);
}

void StopWatch::LoadPersistValue(const std::string& key, int64_t& field) {
  int64_t value = 0;
  if (!persistentData->TryGetValue(key, value)) return;
  // No stopwatch writes a time beyond the calendar; with one, the elapsed-time sums (and their
  // conversion to 100 ns ticks) would overflow, so it reads as never set.
  if (value < -LatestCalendarSecond || value > LatestCalendarSecond) {
    logger->LogError(Tag(), "Ignoring the stored " + key + " " + std::to_string(value) + ": it lies outside the calendar");
    return;
  }
  field = value;
}

Engine::Task<std::optional<int64_t>> StopWatch::NowFromProvider() {
  return timestampProvider->NowOrNull(TimeSourceTimeOutSeconds);
}

Engine::Task<std::optional<int64_t>> StopWatch::TryStart(std::optional<int64_t> forcedNowUnixTimestamp) {
  return TryStartAsync(shared_from_this(), forcedNowUnixTimestamp);
}

// The unnamed shared_ptr lives in the coroutine frame and keeps the stopwatch alive across the
// awaits, even if the caller drops its last reference; the other Async methods hold it in the same
// way.
Engine::Task<std::optional<int64_t>> StopWatch::TryStartAsync(std::shared_ptr<StopWatch>,
                                                              std::optional<int64_t> forcedNow) {
  if (!PassesConnectivityCheck()) co_return std::nullopt;
  if (isRunning) {
    logger->Log(Tag(), "Stopwatch is already running. Returning the elapsed timestamp.");
    co_return co_await GetElapsedSeconds(forcedNow);
  }
  std::optional<int64_t> now = forcedNow;
  if (!now) now = co_await NowFromProvider();
  if (!now) co_return std::nullopt;

  // Loaded only once a time is known, so a start that fails for lack of one leaves the fields
  // untouched.
  LoadPersistValues();
  std::optional<int64_t> elapsed = co_await GetElapsedSeconds(*now);
  if (!elapsed) co_return std::nullopt;
  offlineElapsedSeconds = *elapsed;
  offlinePausedSeconds = pausedTotalSeconds;

  bool ended = IsCompleted();
  // An ended stopwatch stays still: its local measures must not grow in later sessions.
  if (!ended) {
    if (!IsPaused()) {
      unsafeRunningStopwatch.Start();
    } else {
      unsafePausedStopwatch.Start();
      // The open pause is not in the stored total yet: with 30 s stored, a pause begun at 1000 and
      // now at 1100, the paused span starts from 130 s.
      offlinePausedSeconds += *now - lastPauseStartUnixTimespan;
    }
  }

  // A stored stop makes the count final: starting again gives the old result, and a new count
  // needs Reset first.
  if (ended) {
    isRunning = false;
    isRunFromLastSession = true;
    co_return co_await GetElapsedSeconds(forcedNow);
  }
  if (startUnixTimestamp == -1) {
    startUnixTimestamp = *now;
    persistentData->SetValue(startTimestampPersistKey, startUnixTimestamp);
    isRunning = true;
    unsafeRunningStopwatch.Start();
    co_return int64_t{0};
  }
  isRunning = true;
  // Tells Timer that part of its count may already be used up, so it works out the remainder
  // instead of waiting the full length.
  isRunFromLastSession = true;
  co_return co_await GetElapsedSeconds(forcedNow);
}

Engine::Task<bool> StopWatch::TryPause() { return TryPauseAsync(shared_from_this()); }

Engine::Task<bool> StopWatch::TryPauseAsync(std::shared_ptr<StopWatch>) {
  if (IsPaused() || !isRunning || !PassesConnectivityCheck()) co_return false;
  std::optional<int64_t> now = co_await NowFromProvider();
  if (!now) co_return false;
  // Stored at once, so a session that ends while paused comes back paused; elapsed time stays
  // frozen at this moment.
  lastPauseStartUnixTimespan = *now;
  persistentData->SetValue(pauseStartTimestampPersistKey, lastPauseStartUnixTimespan);
  unsafeRunningStopwatch.Stop();
  unsafePausedStopwatch.Start();
  co_return true;
}

Engine::Task<bool> StopWatch::TryResume() { return TryResumeAsync(shared_from_this()); }

Engine::Task<bool> StopWatch::TryResumeAsync(std::shared_ptr<StopWatch>) {
  if (!IsPaused() || !isRunning || !PassesConnectivityCheck()) co_return false;
  std::optional<int64_t> now = co_await NowFromProvider();
  if (!now) co_return false;
  // Folds the finished pause into the total before its start is cleared: paused at 1000 and
  // resumed at 1040 adds 40.
  pausedTotalSeconds += *now - lastPauseStartUnixTimespan;
  lastPauseStartUnixTimespan = -1;
  persistentData->SetValue(pauseStartTimestampPersistKey, int64_t{-1});
  persistentData->SetValue(pauseTotalSecondsPersistKey, pausedTotalSeconds);
  unsafeRunningStopwatch.Start();
  unsafePausedStopwatch.Stop();
  co_return true;
}

Engine::Task<std::optional<int64_t>> StopWatch::TryEnd() { return TryEndAsync(shared_from_this()); }

Engine::Task<std::optional<int64_t>> StopWatch::TryEndAsync(std::shared_ptr<StopWatch>) {
  if (!isRunning) {
    logger->Log(Tag(), "Stopwatch is already stopped. Returning elapsed.");
    co_return co_await GetElapsedSeconds();
  }
  if (!PassesConnectivityCheck()) co_return std::nullopt;
  std::optional<int64_t> now = co_await NowFromProvider();
  if (!now) co_return std::nullopt;
  if (IsPaused()) {
    // Resuming folds the open pause into the total, and has to happen while isRunning is still
    // true, as TryResumeAsync refuses otherwise.
    bool resumed = co_await TryResume();
    if (!resumed) co_return std::nullopt;
  }
  stopUnixTimestamp = *now;
  persistentData->SetValue(stopTimestampPersistKey, stopUnixTimestamp);
  isRunning = false;
  unsafeRunningStopwatch.Stop();
  co_return co_await GetElapsedSeconds(*now);
}

Engine::Task<std::optional<int64_t>> StopWatch::GetElapsedSeconds(std::optional<int64_t> overrideNowUnixTimestamp) {
  return GetElapsedSecondsAsync(shared_from_this(), overrideNowUnixTimestamp);
}

Engine::Task<std::optional<int64_t>> StopWatch::GetElapsedSecondsAsync(std::shared_ptr<StopWatch>,
                                                                       std::optional<int64_t> overrideNow) {
  // A finished count needs neither a connection nor the time source: start 1000, stop 1100 and 30
  // paused seconds give 70.
  if (IsCompleted()) co_return stopUnixTimestamp - startUnixTimestamp - pausedTotalSeconds;
  if (startUnixTimestamp == -1) co_return int64_t{0};
  if (!PassesConnectivityCheck()) co_return std::nullopt;
  std::optional<int64_t> reference;
  if (IsPaused()) {
    // Measuring to the start of the pause holds the result still while paused, and takes
    // precedence over a time the caller passes.
    reference = lastPauseStartUnixTimespan;
  } else if (overrideNow) {
    reference = overrideNow;
  } else {
    reference = co_await NowFromProvider();
  }
  if (!reference) co_return std::nullopt;
  co_return std::max<int64_t>(0, *reference - startUnixTimestamp - pausedTotalSeconds);
}

// Ignores its argument; a pause still open is not included until TryResume adds it.
int64_t StopWatch::GetPausedTotalSeconds(int64_t) { return pausedTotalSeconds; }

Database::DateTimeTicks StopWatch::GetUnsafeElapsedTimeSpan() const {
  return unsafeRunningStopwatch.Elapsed() + std::chrono::seconds(offlineElapsedSeconds);
}

Database::DateTimeTicks StopWatch::GetUnsafePausedTimeSpan() const {
  return unsafePausedStopwatch.Elapsed() + std::chrono::seconds(offlinePausedSeconds);
}

// Clears the stored values and the fields together: LoadPersistValue keeps a field whose key is
// missing, so a leftover would pass into the next start. The keys and the provider stay, so
// TryStart can follow without another Setup.
void StopWatch::Reset() {
  persistentData->DeleteValue(startTimestampPersistKey);
  persistentData->DeleteValue(stopTimestampPersistKey);
  persistentData->DeleteValue(pauseStartTimestampPersistKey);
  persistentData->DeleteValue(pauseTotalSecondsPersistKey);
  isRunning = false;
  isRunFromLastSession = false;
  startUnixTimestamp = -1;
  stopUnixTimestamp = -1;
  lastPauseStartUnixTimespan = -1;
  pausedTotalSeconds = 0;
  offlinePausedSeconds = 0;
  offlineElapsedSeconds = 0;
  unsafeRunningStopwatch.Reset();
  unsafePausedStopwatch.Reset();
}

// The start and the pauses are kept, so the count goes on from the first start as if no stop had
// been made.
void StopWatch::ReopenAfterEarlyEnd() {
  if (!IsCompleted()) return;
  stopUnixTimestamp = -1;
  persistentData->DeleteValue(stopTimestampPersistKey);
  isRunning = true;
  unsafeRunningStopwatch.Start();
}

}  // namespace BrannicGames::EpochTime::TimeCounter
