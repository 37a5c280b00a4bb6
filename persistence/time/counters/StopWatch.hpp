#pragma once

#include <memory>
#include <string>

#include "persistence/time/counters/IStopWatch.hpp"
#include "persistence/time/counters/IUnsafeTimeCounterSpan.hpp"
#include "persistence/time/counters/MonotonicStopwatch.hpp"

namespace BrannicGames::EpochTime::TimeCounter {

// Counts the seconds since its first start, less its pauses, on the Unix time of its
// provider. Its four values live in the key-value data under "{prefix}_START_{id}",
// "{prefix}_STOP_{id}", "{prefix}_PAUSE_START_{id}" and "{prefix}_PAUSE_TOTAL_{id}".
class StopWatch : public IStopWatch, public IUnsafeTimeCounterSpan, public std::enable_shared_from_this<StopWatch> {
 public:
  static inline const std::string StartUnixTimestampPersistKeyBase = "{0}_START_{1}";
  static inline const std::string StopUnixTimestampPersistKeyBase = "{0}_STOP_{1}";
  static inline const std::string PauseStartUnixTimestampPersistKeyBase = "{0}_PAUSE_START_{1}";
  static inline const std::string PauseTotalSecondsPersistKeyBase = "{0}_PAUSE_TOTAL_{1}";
  // The seconds each question to the time source may take.
  static constexpr int TimeSourceTimeOutSeconds = 5;

  StopWatch() = default;

  const std::string& Id() const override { return id; }
  bool IsRunning() const override { return isRunning; }
  bool IsPaused() const override { return lastPauseStartUnixTimespan != -1; }
  bool IsCompleted() const override { return stopUnixTimestamp != -1; }
  bool IsRunFromLastSession() const override { return isRunFromLastSession; }

  Engine::Task<std::optional<int64_t>> TryStart(std::optional<int64_t> forcedNowUnixTimestamp = std::nullopt) override;
  Engine::Task<bool> TryPause() override;
  Engine::Task<bool> TryResume() override;
  Engine::Task<std::optional<int64_t>> TryEnd() override;
  Engine::Task<std::optional<int64_t>> GetElapsedSeconds(
      std::optional<int64_t> overrideNowUnixTimestamp = std::nullopt) override;
  int64_t GetPausedTotalSeconds(int64_t nowUnixTimestamp) override;
  void Setup(std::string id, std::string savePrefix, std::shared_ptr<IPersistentData> persistentData,
             std::shared_ptr<ILogger> logger, std::shared_ptr<Internet::IInternetConnection> internetConnection,
             std::shared_ptr<IUnixTimestampProvider> timestampProvider) override;
  void Reset() override;

  Database::DateTimeTicks GetUnsafeElapsedTimeSpan() const override;
  Database::DateTimeTicks GetUnsafePausedTimeSpan() const override;

  // Takes back an end that came too early (a timer whose source had not advanced as far as
  // game time): the stored stop goes, and the stopwatch runs again until it is ended anew.
  void ReopenAfterEarlyEnd();

 private:
  bool PassesConnectivityCheck();
  void LoadPersistValues();
  // Reads one stored time or pause into the field; a missing, unreadable or impossible value
  // leaves the field as it is.
  void LoadPersistValue(const std::string& key, int64_t& field);
  Engine::Task<std::optional<int64_t>> NowFromProvider();

  Engine::Task<std::optional<int64_t>> TryStartAsync(std::shared_ptr<StopWatch> self, std::optional<int64_t> forcedNow);
  Engine::Task<bool> TryPauseAsync(std::shared_ptr<StopWatch> self);
  Engine::Task<bool> TryResumeAsync(std::shared_ptr<StopWatch> self);
  Engine::Task<std::optional<int64_t>> TryEndAsync(std::shared_ptr<StopWatch> self);
  Engine::Task<std::optional<int64_t>> GetElapsedSecondsAsync(std::shared_ptr<StopWatch> self,
                                                              std::optional<int64_t> overrideNow);

  std::string id;
  std::shared_ptr<IPersistentData> persistentData;
  std::shared_ptr<ILogger> logger;
  std::shared_ptr<Internet::IInternetConnection> internetConnection;
  std::shared_ptr<IUnixTimestampProvider> timestampProvider;
  MonotonicStopwatch unsafeRunningStopwatch;
  MonotonicStopwatch unsafePausedStopwatch;
  std::string startTimestampPersistKey;
  std::string stopTimestampPersistKey;
  std::string pauseStartTimestampPersistKey;
  std::string pauseTotalSecondsPersistKey;
  bool isRunning = false;
  bool isRunFromLastSession = false;
  int64_t pausedTotalSeconds = 0;
  int64_t lastPauseStartUnixTimespan = -1;
  int64_t startUnixTimestamp = -1;
  int64_t stopUnixTimestamp = -1;
  int64_t offlinePausedSeconds = 0;
  int64_t offlineElapsedSeconds = 0;
};

}  // namespace BrannicGames::EpochTime::TimeCounter
