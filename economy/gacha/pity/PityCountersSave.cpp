/*
 * Keeps the pity counts in a map that Create fills from the table, and hands each change on to the
 * database. Counts are read from the map alone, so the rows must be loaded first: a stored id
 * missing from the map would be taken for a new one and given a row with 0.
 */
#include "economy/gacha/pity/PityCountersSave.hpp"

#include <vector>

namespace BrannicGames::Gacha::PitySystem {

Engine::Task<std::shared_ptr<PityCountersSave>> PityCountersSave::Create(
    std::shared_ptr<Database::IDatabaseProvider> provider, std::shared_ptr<ILogger> logger) {
  std::shared_ptr<Database::IDatabase> database = provider->GetDatabase(false);
  auto save = std::make_shared<PityCountersSave>(database, std::move(logger));
  std::vector<PityCounterDao> rows = co_await database->GetTable<PityCounterDao>();
  for (PityCounterDao& row : rows) {
    // Copied first, because the next line moves the row, its id included, into the map.
    std::string id = row.PityCounterId;
    save->saveDataCache[id] = std::move(row);
  }
  co_return save;
}

PityCountersSave::PityCountersSave(std::shared_ptr<Database::IDatabase> database, std::shared_ptr<ILogger> logger)
    : database(std::move(database)), logger(std::move(logger)) {}

// The returned reference outlives later insertions, as std::map does not move its elements, but
// not ClearSave.
PityCounterDao& PityCountersSave::InitializePityCounterCache(const std::string& id) {
  auto found = saveDataCache.find(id);
  if (found != saveDataCache.end()) return found->second;
  PityCounterDao& row = saveDataCache[id] = PityCounterDao(id, 0);
  database->InsertData(row);
  return row;
}

int32_t PityCountersSave::GetCounter(const std::string& id) { return InitializePityCounterCache(id).Counter; }

void PityCountersSave::SetCounter(const std::string& id, int32_t newCounter) {
  auto found = saveDataCache.find(id);
  PityCounterDao& row =
      found != saveDataCache.end() ? found->second : (saveDataCache[id] = PityCounterDao(id, newCounter));
  row.Counter = newCounter;
  database->InsertData(row);
}

void PityCountersSave::ClearSave() {
  // The map tells which rows to delete, so it is emptied only afterwards.
  for (const auto& [id, row] : saveDataCache) database->DeleteData(row);
  saveDataCache.clear();
}

}  // namespace BrannicGames::Gacha::PitySystem
