/*
 * Loads a whole table into a hash map once, answers lookups from that map, and sends each change
 * both to the map and to the database queue. Creation waits for the load, so a store is handed out
 * with its map filled. Later the map changes without waiting for the disk, and a reset swaps in a
 * freshly loaded one.
 */
#include "persistence/database/PersistentData.hpp"

#include <stdexcept>
#include <vector>

namespace BrannicGames {

const Database::TableSchema& PersistentData::PersistentDataDAO::Schema() {
  static const Database::TableSchema schema = Database::SchemaBuilder<PersistentDataDAO>("PersistentDataDAO")
                                                  .PrimaryKey("Id", &PersistentDataDAO::Id)
                                                  .Column("Serialization", &PersistentDataDAO::Serialization)
                                                  .Build();
  return schema;
}

PersistentData::PersistentData(std::shared_ptr<Database::IDatabase> database, Cache cache)
    : database(std::move(database)), databaseCache(std::move(cache)) {}

Engine::Task<PersistentData::Cache> PersistentData::LoadCache(std::shared_ptr<Database::IDatabase> database) {
  std::vector<PersistentDataDAO> rows = co_await database->GetTable<PersistentDataDAO>();
  Cache cache;
  cache.reserve(rows.size());
  for (auto& row : rows) {
    // The key is copied while the text is moved, so row.Id is still intact for the message. A
    // repeated key fails the load instead of silently dropping a row.
    if (!cache.emplace(row.Id, std::move(row.Serialization)).second)
      throw std::invalid_argument("An item with the same key has already been added. Key: " + row.Id);
  }
  co_return cache;
}

Engine::Task<std::shared_ptr<PersistentData>> PersistentData::Create(Database::IDatabaseProvider& databaseProvider,
                                                                     bool isMigration) {
  std::shared_ptr<Database::IDatabase> database = databaseProvider.GetDatabase(isMigration);
  Cache cache = co_await LoadCache(database);
  std::shared_ptr<PersistentData> data(new PersistentData(database, std::move(cache)));
  // Can only be set once a shared_ptr owns the object, hence here and not in the constructor.
  data->self_ = data;
  co_return data;
}

const std::string* PersistentData::FindSerialization(const std::string& valueKey) const {
  auto found = databaseCache.find(valueKey);
  // The pointer survives rehashing, but not the key's erasure or the map being cleared or
  // replaced.
  return found == databaseCache.end() ? nullptr : &found->second;
}

void PersistentData::SetSerialization(const std::string& valueKey, std::string serialization) {
  // Queued first: if the database is closed this throws and memory keeps its old text. The row
  // takes a copy because the next line moves the text away.
  database->InsertData(PersistentDataDAO{valueKey, serialization});
  databaseCache.insert_or_assign(valueKey, std::move(serialization));
}

bool PersistentData::HasValue(const std::string& valueKey) const { return databaseCache.contains(valueKey); }

void PersistentData::DeleteValue(const std::string& valueKey) {
  // An absent key still queues a delete; only the erase does nothing.
  database->DeleteData(PersistentDataDAO{valueKey, {}});
  databaseCache.erase(valueKey);
}

void PersistentData::Clear() {
  databaseCache.clear();
  database->ClearTable<PersistentDataDAO>();
}

Engine::Task<void> PersistentData::Reset() { return ResetFrom(database, self_); }

// Holds the store weakly, so that a store dropped while the read waits is not touched after.
Engine::Task<void> PersistentData::ResetFrom(std::shared_ptr<Database::IDatabase> database,
                                             std::weak_ptr<PersistentData> self) {
  // If the load throws, the assignment below is not reached and the old map stays.
  Cache cache = co_await LoadCache(database);
  if (auto data = self.lock()) data->databaseCache = std::move(cache);
}

}  // namespace BrannicGames
