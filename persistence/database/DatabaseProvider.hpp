#pragma once

#include <memory>
#include <string>

#include "persistence/database/IDatabaseProvider.hpp"
#include "persistence/database/SQLDatabase.hpp"
#include "persistence/database/migration/MigrationVersions.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/async/TaskCompletionSource.hpp"

namespace BrannicGames::Database {

// The game creates one provider at start-up, for "Data" at <persistent-data folder>/Data.db,
// and keeps it for the whole run. It must be created on the main thread with a frame loop.
class DatabaseProvider final : public IDatabaseProvider {
 public:
  static constexpr const char* FailedToCreateDatabaseError =
      "Failed to create or load the database. Check that the app may read and write files in its "
      "persistent-data folder.";

  // A save file SQLite cannot read (not a database, cut short, a damaged page) is moved aside
  // when the provider is created, with one error line naming it and its new name, and the
  // game starts a new save; otherwise that file would fail every start.
  // Migrates against the running build's versions (MigrationVersions::OfRunningBuild()).
  DatabaseProvider(std::string databaseName, std::string databasePath,
                   Database::DataMigrationOptions dataMigrationOptions, bool debugMode);
  DatabaseProvider(std::string databaseName, std::string databasePath,
                   Database::DataMigrationOptions dataMigrationOptions, bool debugMode, MigrationVersions versions);
  // Stops a start-up migration still running: it records nothing and never comes back to the
  // provider. A data fix already running finishes on its own; Initialized() never completes.
  ~DatabaseProvider() override;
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
  // The token is cancelled by the destructor; once it is, the coroutine touches no member.
  Engine::Task<void> UpdateThenInitialize(MigrationVersions versions, Engine::CancellationToken providerDestroyed);
  SQLDatabase& RequireCached();
  void SetAsideDamagedFile();

  std::string databaseName;
  std::string databasePath;
  Database::DataMigrationOptions dataMigrationOptions;
  Engine::TaskCompletionSource<bool> initializationCompletionSource;
  std::shared_ptr<SQLDatabase> databaseConnectionCache;
  // The start-up migration outlives a provider destroyed during start-up; this tells it so.
  Engine::CancellationTokenSource startUpMigrationCancellation;
};

}  // namespace BrannicGames::Database
