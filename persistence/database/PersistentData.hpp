/*
 * Declares a store whose instances come only from an asynchronous factory, since the constructor
 * is private and takes an already loaded map. The public templates of the base class turn values
 * into text and reach the map through the two protected overrides. Each instance shares ownership
 * of its database and keeps a weak reference to itself for reloading.
 */
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "persistence/database/IDatabaseProvider.hpp"
#include "persistence/database/IPersistentData.hpp"
#include "persistence/database/TableSchema.hpp"

namespace BrannicGames {

// The key-value store over the table PersistentDataDAO, held in memory as a whole. Memory is
// ahead of the file by the writes still queued. Main thread only.
class PersistentData final : public IPersistentData {
 public:
  // One row per key. Serialization is JSON text, so the number 3 is held as "3". Column names are
  // spelled out in Schema(), so renaming a member does not rename its column.
  struct PersistentDataDAO {
    std::string Id;
    std::string Serialization;

    static const Database::TableSchema& Schema();
  };

  static Engine::Task<std::shared_ptr<PersistentData>> Create(Database::IDatabaseProvider& databaseProvider,
                                                              bool isMigration = false);

  bool HasValue(const std::string& valueKey) const override;
  void DeleteValue(const std::string& valueKey) override;
  void Clear() override;
  Engine::Task<void> Reset() override;

 protected:
  const std::string* FindSerialization(const std::string& valueKey) const override;
  void SetSerialization(const std::string& valueKey, std::string serialization) override;

 private:
  using Cache = std::unordered_map<std::string, std::string>;

  PersistentData(std::shared_ptr<Database::IDatabase> database, Cache cache);
  static Engine::Task<Cache> LoadCache(std::shared_ptr<Database::IDatabase> database);
  static Engine::Task<void> ResetFrom(std::shared_ptr<Database::IDatabase> database, std::weak_ptr<PersistentData> self);

  std::shared_ptr<Database::IDatabase> database;
  Cache databaseCache;
  // Weak because an owning pointer to itself would keep the store alive forever.
  std::weak_ptr<PersistentData> self_;
};

}  // namespace BrannicGames
