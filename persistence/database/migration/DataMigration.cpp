#include "persistence/database/migration/DataMigration.hpp"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "persistence/database/IDatabaseProvider.hpp"
#include "persistence/database/migration/DataMigrationDao.hpp"
#include "persistence/database/migration/SemanticVersion.hpp"
#include "platform/log/Log.hpp"

namespace BrannicGames::Database {
namespace {

constexpr const char* ApplicationPackage = DataMigrationMethodAttribute::ApplicationPackage;

bool IsGreater(const std::string& a, const std::string& b) { return SemanticVersion::Parse(a) > SemanticVersion::Parse(b); }

}  // namespace

Engine::Task<void> DataMigration::Run(IDatabaseProvider& databaseProvider, DataMigrationOptions dataMigrationOptions,
                                      MigrationVersions versions, Engine::CancellationToken providerDestroyed) {
  if (dataMigrationOptions == DataMigrationOptions::Ignore) co_return;

  std::error_code ignored;
  const bool fileExisted = std::filesystem::exists(databaseProvider.DatabasePath(), ignored);
  std::shared_ptr<IDatabase> database = databaseProvider.GetDatabase(true);

  if (!fileExisted) {
    co_await PersistVersions(database, versions);
    co_return;
  }

  SavedVersions saved = co_await FillPackageVersionsDictionary(database);
  providerDestroyed.ThrowIfCancellationRequested();
  auto application = saved.find(ApplicationPackage);
  std::string savedApplicationVersion = application == saved.end() ? "0.0.0" : application->second;
  if (!IsApplicationUpdated(savedApplicationVersion, versions)) co_return;

  if (dataMigrationOptions != DataMigrationOptions::OnlyRegisterVersion) {
    co_await ApplyFixes(std::move(saved), databaseProvider, versions, providerDestroyed);
    providerDestroyed.ThrowIfCancellationRequested();
  }
  co_await PersistVersions(database, versions);
}

Engine::Task<DataMigration::SavedVersions> DataMigration::FillPackageVersionsDictionary(
    std::shared_ptr<IDatabase> database) {
  std::vector<DataMigrationDao> rows = co_await database->GetTable<DataMigrationDao>();
  SavedVersions saved;
  for (auto& row : rows) saved[row.Package] = row.Version;
  co_return saved;
}

Engine::Task<void> DataMigration::PersistVersions(const std::shared_ptr<IDatabase>& database,
                                                  const MigrationVersions& versions) {
  std::vector<DataMigrationDao> rows;
  rows.push_back({ApplicationPackage, versions.ApplicationVersion});
  for (const auto& package : versions.Packages) rows.push_back({package.PackageName, package.PackageVersion});
  return database->InsertData(rows);
}

bool DataMigration::IsApplicationUpdated(const std::optional<std::string>& savedVersion,
                                         const MigrationVersions& versions) {
  if (!savedVersion) return true;
  return IsGreater(versions.ApplicationVersion, *savedVersion);
}

bool DataMigration::IsMigrationVersionHigherThanCurrent(const std::string& package, const std::string& migrationVersion,
                                                        const MigrationVersions& versions) {
  std::optional<std::string> current =
      package == ApplicationPackage ? std::optional<std::string>(versions.ApplicationVersion)
                                    : versions.GetVersionForPackage(package);
  if (!current) throw std::invalid_argument("No current version is known for the package '" + package + "'");
  return IsGreater(migrationVersion, *current);
}

std::string DataMigration::GetPackageLastVersionUsed(const SavedVersions& savedVersions, const std::string& package) {
  auto found = savedVersions.find(package);
  return found == savedVersions.end() ? "0" : found->second;
}

FixesCollection DataMigration::GetFixes() {
  FixesCollection fixes;
  for (auto& entry : DataMigrationMethods::All())
    fixes.AddFix(entry.Attribute.Package, entry.Attribute.Version, std::move(entry.Method));
  return fixes;
}

Engine::Task<void> DataMigration::ApplyFixes(SavedVersions savedVersions, IDatabaseProvider& databaseProvider,
                                             MigrationVersions versions, Engine::CancellationToken providerDestroyed) {
  FixesCollection fixes = GetFixes();
  for (const std::string& package : fixes.Packages()) {
    const std::string lastVersion = GetPackageLastVersionUsed(savedVersions, package);
    for (const std::string& version : fixes.GetFixesFor(package)) {
      if (!IsGreater(version, lastVersion)) continue;
      const auto& methods = fixes.GetFixesFor(package, version);
      if (IsMigrationVersionHigherThanCurrent(package, version, versions)) {
        for (const auto& method : methods)
          Engine::Log::Warning("Found DataMigrationMethod with version higher than current version\n " + method.Name +
                               " in class " + method.ClassName);
        continue;
      }
      for (const auto& method : methods) {
        providerDestroyed.ThrowIfCancellationRequested();
        co_await ApplyDataUpdate(method, databaseProvider);
      }
    }
  }
}

Engine::Task<void> DataMigration::ApplyDataUpdate(const DataMigrationMethod& method,
                                                  IDatabaseProvider& databaseProvider) {
  return method.Invoke(databaseProvider);
}

}  // namespace BrannicGames::Database
