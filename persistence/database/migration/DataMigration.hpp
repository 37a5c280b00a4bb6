#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "persistence/database/DataMigrationOptions.hpp"
#include "persistence/database/IDatabase.hpp"
#include "persistence/database/migration/DataMigrationMethodAttribute.hpp"
#include "persistence/database/migration/FixesCollection.hpp"
#include "persistence/database/migration/MigrationVersions.hpp"
#include "platform/async/CancellationToken.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames::Database {

class IDatabaseProvider;

// Keeps, in the database, the versions of the application and of each package that last wrote
// it, and runs the registered data fixes once after an application update: those whose
// version lies above the package's saved version and not above its current version, in
// version order. Versions compare by semantic-version precedence; a text that is not a
// version fails the run where it is compared.
//
// The run holds the provider across its waits. Its owner cancels the token before the
// provider goes; the run then ends with OperationCanceledException at its next step, before
// it touches the provider again or records any version (a fix already running finishes).
class DataMigration {
 public:
  using SavedVersions = std::map<std::string, std::string>;

  static Engine::Task<void> Run(IDatabaseProvider& databaseProvider, DataMigrationOptions dataMigrationOptions,
                                MigrationVersions versions, Engine::CancellationToken providerDestroyed = {});

  static Engine::Task<SavedVersions> FillPackageVersionsDictionary(std::shared_ptr<IDatabase> database);
  // Queues the versions as one write, so the file never holds the application's new version
  // beside a package's old one. Not awaited: it completes once queued.
  static Engine::Task<void> PersistVersions(const std::shared_ptr<IDatabase>& database, const MigrationVersions& versions);
  static Engine::Task<void> ApplyFixes(SavedVersions savedVersions, IDatabaseProvider& databaseProvider,
                                       MigrationVersions versions, Engine::CancellationToken providerDestroyed = {});

  static bool IsApplicationUpdated(const std::optional<std::string>& savedVersion, const MigrationVersions& versions);
  // Throws std::invalid_argument for a package whose current version is not known.
  static bool IsMigrationVersionHigherThanCurrent(const std::string& package, const std::string& migrationVersion,
                                                  const MigrationVersions& versions);
  static std::string GetPackageLastVersionUsed(const SavedVersions& savedVersions, const std::string& package);
  static FixesCollection GetFixes();
  static Engine::Task<void> ApplyDataUpdate(const DataMigrationMethod& method, IDatabaseProvider& databaseProvider);
};

}  // namespace BrannicGames::Database
