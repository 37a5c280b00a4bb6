#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "persistence/database/DataMigrationOptions.hpp"
#include "persistence/database/IDatabase.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames::Database {

// Owns the game's database file and hands out its one database object.
class IDatabaseProvider {
 public:
  virtual ~IDatabaseProvider() = default;

  // The cached database, opened on the first call. Throws before the migration step allows
  // access, unless the caller is the migration itself.
  virtual std::shared_ptr<IDatabase> GetDatabase(bool isMigration = false) = 0;
  // The same; the list of record types is not used.
  virtual std::shared_ptr<IDatabase> GetDatabase(const std::vector<std::type_index>& tablesSchema,
                                                 bool isMigration = false) = 0;
  virtual const std::string& DatabaseName() const = 0;
  virtual const std::string& DatabasePath() const = 0;
  virtual void CloseCachedConnections() = 0;
  virtual void OpenCachedConnections() = 0;
  // Completes (with true) when access is allowed.
  virtual Engine::Task<bool> Initialized() const = 0;
  virtual Database::DataMigrationOptions DataMigrationOptions() const = 0;
};

}  // namespace BrannicGames::Database
