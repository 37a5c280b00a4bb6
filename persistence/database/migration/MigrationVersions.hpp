#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BrannicGames {
class PackageVersionAccess;
}

namespace BrannicGames::Database {

// The versions of the running build that the data migration compares with the saved ones and
// records: the application's own and each of the game's packages, in their authored order.
struct MigrationVersions {
  struct Package {
    std::string PackageName;
    std::string PackageVersion;
  };

  std::string ApplicationVersion;
  std::vector<Package> Packages;

  // The version of the first package of that name (compared ordinally), or none.
  std::optional<std::string> GetVersionForPackage(std::string_view packageName) const {
    for (const auto& package : Packages)
      if (package.PackageName == packageName) return package.PackageVersion;
    return std::nullopt;
  }

  // The application's version from the engine, with no packages: for a database that runs
  // without content (tools, tests of the database alone).
  static MigrationVersions OfRunningBuild();
  // The application's version and the build's package versions in their authored order; no
  // list (a content without the resource) gives no packages.
  static MigrationVersions OfRunningBuildAndPackages(const PackageVersionAccess* packages);
};

}  // namespace BrannicGames::Database
