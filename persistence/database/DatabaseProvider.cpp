/*
 * Opens the save database on first request and decides when callers may have it. The constructor
 * moves a damaged file aside, then starts the migration in the chosen mode. GetDatabase refuses
 * ordinary callers until initializationCompletionSource is completed, and afterwards hands out one
 * shared connection object. A cancellation token ties the background migration to the provider,
 * because that coroutine can outlast it.
 */
#include "persistence/database/DatabaseProvider.hpp"

#include <chrono>
#include <stdexcept>

#include "persistence/database/AggregateException.hpp"
#include "persistence/database/DamagedSaveFile.hpp"
#include "persistence/database/migration/DataMigration.hpp"
#include "platform/log/Log.hpp"

namespace BrannicGames::Database {

DatabaseProvider::DatabaseProvider(std::string databaseName, std::string databasePath,
                                   Database::DataMigrationOptions dataMigrationOptions, bool debugMode)
    : DatabaseProvider(std::move(databaseName), std::move(databasePath), dataMigrationOptions, debugMode,
                       MigrationVersions::OfRunningBuild()) {}

DatabaseProvider::DatabaseProvider(std::string databaseName, std::string databasePath,
                                   Database::DataMigrationOptions dataMigrationOptions, bool debugMode,
                                   MigrationVersions versions)
    : databaseName(std::move(databaseName)),
      databasePath(std::move(databasePath)),
      dataMigrationOptions(dataMigrationOptions) {
  // This setting is static, so it applies to every SQLDatabase and not just to this provider's.
  SQLDatabase::DebugMode = debugMode;
  // Before the migration looks at the file: a save moved aside leaves a first start.
  SetAsideDamagedFile();
  switch (dataMigrationOptions) {
    case Database::DataMigrationOptions::Ignore:
      initializationCompletionSource.SetResult(true);
      break;
    case Database::DataMigrationOptions::OnlyRegisterVersion:
      // The version writes are queued, so they reach the file after the requests queued
      // before them; nobody waits for them.
      DataMigration::Run(*this, dataMigrationOptions, std::move(versions), startUpMigrationCancellation.Token())
          .Forget();
      initializationCompletionSource.SetResult(true);
      break;
    case Database::DataMigrationOptions::Update:
      // Access stays closed when the constructor returns, unless the migration has already
      // finished; callers await Initialized() before asking for the database.
      UpdateThenInitialize(std::move(versions), startUpMigrationCancellation.Token()).Forget();
      break;
    default:
      // An unknown mode never allows access.
      break;
  }
}

// Cancelling comes before the members are destroyed, so a migration that resumes later sees the
// token and leaves the provider alone.
DatabaseProvider::~DatabaseProvider() { startUpMigrationCancellation.Cancel(); }

Engine::Task<void> DatabaseProvider::UpdateThenInitialize(MigrationVersions versions,
                                                          Engine::CancellationToken providerDestroyed) {
  try {
    co_await DataMigration::Run(*this, Database::DataMigrationOptions::Update, std::move(versions), providerDestroyed);
  } catch (...) {
    // A failed fix leaves its version unrecorded, so the next start tries again; the game
    // still gets its database. A migration stopped with its provider is no failure.
    if (!providerDestroyed.IsCancellationRequested()) Engine::Log::Exception(std::current_exception());
  }
  // The token is the coroutine's own copy and can be read after the provider is gone. The
  // completion source is a member, so this check has to come before it is touched.
  if (providerDestroyed.IsCancellationRequested()) co_return;
  initializationCompletionSource.SetResult(true);
}

void DatabaseProvider::SetAsideDamagedFile() {
  std::optional<std::string> damage = DamagedSaveFile::FindDamage(databasePath);
  if (!damage) return;
  try {
    const std::string movedTo = DamagedSaveFile::MoveAside(databasePath, std::chrono::system_clock::now());
    Engine::Log::Error("The save file " + databasePath + " is damaged (" + *damage + "): it was moved to " + movedTo +
                       " and a new save is started");
  } catch (const std::exception& error) {
    // Opening the file then fails, with its own report.
    Engine::Log::Error("The save file " + databasePath + " is damaged (" + *damage +
                       ") and could not be moved aside: " + error.what());
  }
}

// The migration passes isMigration to get in while access is still closed. Without that bypass,
// Update mode could not finish: the migration would wait for access that opens only after it ends.
std::shared_ptr<IDatabase> DatabaseProvider::GetDatabase(bool isMigration) {
  if (!isMigration && !initializationCompletionSource.IsCompleted())
    throw std::logic_error("you must finish data migration before requesting database access");
  if (databaseConnectionCache) return databaseConnectionCache;
  try {
    // The cache is assigned only when construction succeeds, so after a failed open it stays null
    // and the next call tries again.
    databaseConnectionCache = std::make_shared<SQLDatabase>(databaseName, databasePath);
  } catch (const std::exception& error) {
    Engine::Log::Error("Could not open the database " + databasePath + ": " + error.what());
    // The original error travels inside the new one, so a handler can still reach the cause
    // through InnerException().
    throw AggregateException(FailedToCreateDatabaseError, std::current_exception());
  }
  return databaseConnectionCache;
}

// The table types are ignored; both overloads return the same cached object.
std::shared_ptr<IDatabase> DatabaseProvider::GetDatabase(const std::vector<std::type_index>&, bool isMigration) {
  return GetDatabase(isMigration);
}

SQLDatabase& DatabaseProvider::RequireCached() {
  if (!databaseConnectionCache) throw std::logic_error("No database of " + databasePath + " has been opened yet");
  return *databaseConnectionCache;
}

// Closing keeps the object in the cache, so OpenCachedConnections reopens the very one that
// earlier GetDatabase callers still hold.
void DatabaseProvider::CloseCachedConnections() { RequireCached().CloseConnection(); }

void DatabaseProvider::OpenCachedConnections() { RequireCached().OpenConnection(); }

}  // namespace BrannicGames::Database
