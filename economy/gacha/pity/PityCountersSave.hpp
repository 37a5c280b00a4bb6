#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app_core/logger/ILogger.hpp"
#include "economy/gacha/pity/PityCounterDao.hpp"
#include "persistence/database/IDatabase.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames::Gacha::PitySystem {

// The stored counts, one PityCounterDao row per counter, all held in memory from creation on.
// Every change is queued for the database at once; the queue writes one request per frame.
class PityCountersSave {
 public:
  // Reads every stored row; a failed read passes out of the task.
  static Engine::Task<std::shared_ptr<PityCountersSave>> Create(std::shared_ptr<Database::IDatabaseProvider> provider,
                                                                std::shared_ptr<ILogger> logger);

  PityCountersSave(std::shared_ptr<Database::IDatabase> database, std::shared_ptr<ILogger> logger);

  // The count; an id without a row gets a row {id, 0}, which is stored.
  int32_t GetCounter(const std::string& id);
  void SetCounter(const std::string& id, int32_t newCounter);
  // The cached row, made (and stored) as {id, 0} when there is none.
  PityCounterDao& InitializePityCounterCache(const std::string& id);
  // Deletes every cached row and empties the cache.
  void ClearSave();

 private:
  std::map<std::string, PityCounterDao> saveDataCache;
  std::shared_ptr<Database::IDatabase> database;
  std::shared_ptr<ILogger> logger;
};

}  // namespace BrannicGames::Gacha::PitySystem
