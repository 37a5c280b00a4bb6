/*
 * Takes the application's version from the engine and, when a package list is given, appends each
 * name and version in list order; repeated names are kept, and a lookup finds the first.
 */
#include "persistence/database/migration/MigrationVersions.hpp"

#include "app_core/package_versions/PackageVersionAccess.hpp"
#include "platform/loop/Application.hpp"

namespace BrannicGames::Database {

MigrationVersions MigrationVersions::OfRunningBuild() { return MigrationVersions{Engine::Application::version(), {}}; }

MigrationVersions MigrationVersions::OfRunningBuildAndPackages(const PackageVersionAccess* packages) {
  MigrationVersions versions = OfRunningBuild();
  if (!packages) return versions;
  for (const auto& info : *packages) versions.Packages.push_back({info.PackageName, info.PackageVersion});
  return versions;
}

}  // namespace BrannicGames::Database
