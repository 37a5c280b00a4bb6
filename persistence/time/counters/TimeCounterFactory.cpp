/*
 * Hands out one shared counter per id and writes the lists of online ids back when a counter is
 * made or reset. Create builds the factory and runs InitAll, which loads the lists, asks for one
 * server time and starts each listed counter with it. GetStopwatch and GetTimer find or make a
 * counter but do not start it; that is left to the caller.
 */
#include "persistence/time/counters/TimeCounterFactory.hpp"

#include <algorithm>

#include "persistence/time/UnixTimestampConstants.hpp"
#include "persistence/time/counters/OfflineStopwatch.hpp"
#include "persistence/time/counters/OfflineTimer.hpp"
#include "persistence/time/counters/OnlineStopwatch.hpp"
#include "persistence/time/counters/OnlineTimer.hpp"
#include "platform/async/Async.hpp"

namespace BrannicGames::EpochTime::TimeCounter {

// onlineProvider copies the logger before it is moved away, which holds as long as it is declared
// ahead of the logger member.
TimeCounterFactory::TimeCounterFactory(std::shared_ptr<IPersistentData> persistentData, std::shared_ptr<ILogger> logger,
                                       std::shared_ptr<Internet::IInternetConnection> internetConnection)
    : onlineProvider(logger),
      persistentData(std::move(persistentData)),
      logger(std::move(logger)),
      internetConnection(std::move(internetConnection)) {}

Engine::Task<std::shared_ptr<ITimeCounterFactory>> TimeCounterFactory::Create(
    std::shared_ptr<IPersistentData> persistentData, std::shared_ptr<ILogger> logger,
    std::shared_ptr<Internet::IInternetConnection> internetConnection) {
  auto factory = std::make_shared<TimeCounterFactory>(std::move(persistentData), std::move(logger),
                                                      std::move(internetConnection));
  // The result is not looked at: without a server time the factory still comes back, with its
  // lists loaded but no counter started.
  co_await factory->InitAll();
  co_return factory;
}

Engine::Task<bool> TimeCounterFactory::InitAll() {
  // Has to come first: GetStopwatch and GetTimer save both lists, and would overwrite the stored
  // ones with whatever is in memory.
  LoadPersistence();
  std::optional<int64_t> now = co_await onlineProvider.NowOrNull(StopWatch::TimeSourceTimeOutSeconds);
  if (!now) {
    logger->LogError(UnixTimestampConstants::LoggerTag,
                     "TimeCounterFactory failed to initialize. Cannot get current unix timestamp");
    co_return false;
  }
  std::vector<Engine::Task<std::optional<int64_t>>> starts;
  // Loops over a copy, since GetStopwatch may append to the member list and so invalidate
  // iterators into it.
  for (const std::string& id : std::vector<std::string>(onlineStopwatchesIds))
    starts.push_back(GetStopwatch(id, true)->TryStart(*now));
  for (const auto& [id, seconds] : std::map<std::string, int64_t>(onlineTimersIdAndSecondsToCount))
    starts.push_back(GetTimer(id, seconds, true)->TryStart(seconds, *now));
  // Waits for the starts without reading their results, so a counter that failed to start does not
  // turn the answer into false.
  co_await Engine::Async::WhenAll(std::move(starts));
  co_return true;
}

std::shared_ptr<IStopWatch> TimeCounterFactory::GetStopwatch(const std::string& id, bool isOnline) {
  if (auto cached = cachedStopWatchesById.find(id); cached != cachedStopWatchesById.end()) return cached->second;
  std::shared_ptr<IStopWatch> stopwatch;
  if (isOnline) {
    stopwatch = std::make_shared<OnlineStopwatch>(id, persistentData, logger, internetConnection);
    // Ids loaded from storage are already in the list when InitAll asks for them; the check keeps
    // them from being listed twice.
    if (std::find(onlineStopwatchesIds.begin(), onlineStopwatchesIds.end(), id) == onlineStopwatchesIds.end())
      onlineStopwatchesIds.push_back(id);
  } else {
    stopwatch = std::make_shared<OfflineStopwatch>(id, persistentData, logger);
  }
  cachedStopWatchesById.emplace(id, stopwatch);
  SavePersistence();
  return stopwatch;
}

std::shared_ptr<ITimer> TimeCounterFactory::GetTimer(const std::string& id, int64_t secondsToCount, bool isOnline) {
  if (auto cached = cachedTimersById.find(id); cached != cachedTimersById.end()) return cached->second;
  std::shared_ptr<ITimer> timer;
  if (isOnline) {
    timer = std::make_shared<OnlineTimer>(id, persistentData, logger, internetConnection);
    // emplace leaves an existing entry alone: a timer listed with 60 and asked for with 90 stays
    // listed with 60.
    onlineTimersIdAndSecondsToCount.emplace(id, secondsToCount);
  } else {
    timer = std::make_shared<OfflineTimer>(id, persistentData, logger);
  }
  cachedTimersById.emplace(id, timer);
  SavePersistence();
  return timer;
}

void TimeCounterFactory::ResetStopwatch(const std::string& id) {
  auto cached = cachedStopWatchesById.find(id);
  // An id that is listed but has no cached counter stays listed, and its stored values are not
  // touched.
  if (cached == cachedStopWatchesById.end()) return;
  cached->second->Reset();
  std::erase(onlineStopwatchesIds, id);
  SavePersistence();
}

void TimeCounterFactory::ResetTimer(const std::string& id) {
  auto cached = cachedTimersById.find(id);
  if (cached == cachedTimersById.end()) return;
  cached->second->Reset();
  onlineTimersIdAndSecondsToCount.erase(id);
  SavePersistence();
}

void TimeCounterFactory::ResetAllStopwatches() {
  for (auto& [id, stopwatch] : cachedStopWatchesById) {
    stopwatch->Reset();
    std::erase(onlineStopwatchesIds, id);
  }
  // One save after the loop covers the whole batch of removed ids.
  SavePersistence();
}

void TimeCounterFactory::ResetAllTimers() {
  for (auto& [id, timer] : cachedTimersById) {
    timer->Reset();
    onlineTimersIdAndSecondsToCount.erase(id);
  }
  SavePersistence();
}

void TimeCounterFactory::SavePersistence() {
  persistentData->SetValue(StopWatchesIdPersistKey, onlineStopwatchesIds);
  persistentData->SetValue(TimersIdPersistKey, onlineTimersIdAndSecondsToCount);
}

// Reads into locals, so a list that cannot be read leaves the one in memory as it is.
void TimeCounterFactory::LoadPersistence() {
  std::vector<std::string> stopwatches;
  if (persistentData->TryGetValue(StopWatchesIdPersistKey, stopwatches)) onlineStopwatchesIds = std::move(stopwatches);
  std::map<std::string, int64_t> timers;
  if (persistentData->TryGetValue(TimersIdPersistKey, timers)) onlineTimersIdAndSecondsToCount = std::move(timers);
}

}  // namespace BrannicGames::EpochTime::TimeCounter
