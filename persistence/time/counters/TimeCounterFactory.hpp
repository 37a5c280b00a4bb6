#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "persistence/time/OnlineUnixTimestampProvider.hpp"
#include "persistence/time/counters/ITimeCounterFactory.hpp"

namespace BrannicGames::EpochTime::TimeCounter {

// Keeps one counter per id. The online ones are listed under "STOPWATCHES" (a JSON array of
// ids) and "TIMERS" (a JSON object from id to the seconds to count) and restarted when the
// factory is created; offline counters are never listed.
class TimeCounterFactory : public ITimeCounterFactory {
 public:
  static inline const std::string StopWatchesIdPersistKey = "STOPWATCHES";
  static inline const std::string TimersIdPersistKey = "TIMERS";

  static Engine::Task<std::shared_ptr<ITimeCounterFactory>> Create(
      std::shared_ptr<IPersistentData> persistentData, std::shared_ptr<ILogger> logger,
      std::shared_ptr<Internet::IInternetConnection> internetConnection);

  TimeCounterFactory(std::shared_ptr<IPersistentData> persistentData, std::shared_ptr<ILogger> logger,
                     std::shared_ptr<Internet::IInternetConnection> internetConnection);

  // The cached counter of that id whatever isOnline says; otherwise a new one.
  std::shared_ptr<IStopWatch> GetStopwatch(const std::string& id, bool isOnline) override;
  // An online timer keeps the count it was first listed with.
  std::shared_ptr<ITimer> GetTimer(const std::string& id, int64_t secondsToCount, bool isOnline) override;
  void ResetStopwatch(const std::string& id) override;
  void ResetTimer(const std::string& id) override;
  void ResetAllStopwatches() override;
  void ResetAllTimers() override;

  // Restarts every listed online counter at one server time; false when there is none.
  Engine::Task<bool> InitAll();

 private:
  void SavePersistence();
  void LoadPersistence();

  OnlineUnixTimestampProvider onlineProvider;
  std::shared_ptr<IPersistentData> persistentData;
  std::shared_ptr<ILogger> logger;
  std::shared_ptr<Internet::IInternetConnection> internetConnection;
  std::unordered_map<std::string, std::shared_ptr<IStopWatch>> cachedStopWatchesById;
  std::unordered_map<std::string, std::shared_ptr<ITimer>> cachedTimersById;
  std::vector<std::string> onlineStopwatchesIds;
  std::map<std::string, int64_t> onlineTimersIdAndSecondsToCount;
};

}  // namespace BrannicGames::EpochTime::TimeCounter
