#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app_core/connectivity/IInternetConnection.hpp"
#include "app_core/logger/ILogger.hpp"
#include "persistence/database/IPersistentData.hpp"
#include "persistence/time/IUnixTimestampProvider.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames::EpochTime::TimeCounter {

// A count of real seconds that goes on across sessions: every start, pause, resume and end
// is written to the key-value data at once. Times are Unix timestamps, counts whole seconds.
// Counters are shared objects (create them with std::make_shared): their waits keep them
// alive.
class ITimeCounter {
 public:
  virtual ~ITimeCounter() = default;

  virtual const std::string& Id() const = 0;
  virtual bool IsRunning() const = 0;
  virtual bool IsPaused() const = 0;
  virtual bool IsCompleted() const = 0;
  virtual bool IsRunFromLastSession() const = 0;

  virtual Engine::Task<bool> TryPause() = 0;
  virtual Engine::Task<bool> TryResume() = 0;
  virtual Engine::Task<std::optional<int64_t>> TryEnd() = 0;
  virtual Engine::Task<std::optional<int64_t>> GetElapsedSeconds(
      std::optional<int64_t> overrideNowUnixTimestamp = std::nullopt) = 0;
  virtual int64_t GetPausedTotalSeconds(int64_t nowUnixTimestamp) = 0;
  // The connectivity monitor may be null: the counter then needs no connection.
  virtual void Setup(std::string id, std::string savePrefix, std::shared_ptr<IPersistentData> persistentData,
                     std::shared_ptr<ILogger> logger, std::shared_ptr<Internet::IInternetConnection> internetConnection,
                     std::shared_ptr<IUnixTimestampProvider> timestampProvider) = 0;
  virtual void Reset() = 0;
};

}  // namespace BrannicGames::EpochTime::TimeCounter
