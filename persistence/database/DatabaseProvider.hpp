#pragma once

#include <memory>
#include <string>

#include "persistence/database/IDatabaseProvider.hpp"
#include "persistence/database/SQLDatabase.hpp"
#include "persistence/database/migration/MigrationVersions.hpp"
#include "platform/async/TaskCompletionSource.hpp"

namespace BrannicGames::Database {

// The game creates one provider at start-up, for "Data" at <persistent-data folder>/Data.db,
// and keeps it for the whole run. It must be created on the main thread with a frame loop.
class DatabaseProvider final : public IDatabaseProvider {
 public:
  static constexpr const char* FailedToCreateDatabaseError =
      "Failed to create or load the database. Check that the app may read and write files in its "
      "persistent-data folder.";

  // Migrates against the running build's versions (MigrationVersions::OfRunningBuild()).
  DatabaseProvider(std::string databaseName, std::string databasePath,
                   Database::DataMigrationOptions dataMigrationOptions, bool debugMode);
  DatabaseProvider(std::string databaseName, std::string databasePath,
                   Database::DataMigrationOptions dataMigrationOptions, bool debugMode, MigrationVersions versions);
  DatabaseProvider(const DatabaseProvider&) = delete;
  DatabaseProvider& operator=(const DatabaseProvider&) = delete;

  std::shared_ptr<IDatabase> GetDatabase(bool isMigration = false) override;
  std::shared_ptr<IDatabase> GetDatabase(const std::vector<std::type_index>& tablesSchema,
                                         bool isMigration = false) override;
  const std::string& DatabaseName() const override { return databaseName; }
  const std::string& DatabasePath() const override { return databasePath; }
  // Throws std::logic_error when no database has been opened yet.
  void CloseCachedConnections() override;
  void OpenCachedConnections() override;
  Engine::Task<bool> Initialized() const override { return initializationCompletionSource.GetTask(); }
  Database::DataMigrationOptions DataMigrationOptions() const override { return dataMigrationOptions; }

  // The cached database object, or null before the first GetDatabase.
  const std::shared_ptr<SQLDatabase>& CachedDatabase() const { return databaseConnectionCache; }

 private:
  Engine::Task<void> UpdateThenInitialize(MigrationVersions versions);
  SQLDatabase& RequireCached();

  std::string databaseName;
  std::string databasePath;
  Database::DataMigrationOptions dataMigrationOptions;
  Engine::TaskCompletionSource<bool> initializationCompletionSource;
  std::shared_ptr<SQLDatabase> databaseConnectionCache;
};

}  // namespace BrannicGames::Database
