#pragma once

#include <map>
#include <string>
#include <vector>

#include "persistence/database/migration/DataMigrationMethodAttribute.hpp"

namespace BrannicGames::Database {

// The data fixes by package and version text, each list in the order the fixes were found.
class FixesCollection {
 public:
  void AddFix(const std::string& package, const std::string& version, DataMigrationMethod method);

  // Packages in the order in which they were first found.
  const std::vector<std::string>& Packages() const { return packages_; }
  // The package's version texts by version precedence; equal versions keep their order.
  // Throws std::invalid_argument for a text that is not a version.
  std::vector<std::string> GetFixesFor(const std::string& package) const;
  const std::vector<DataMigrationMethod>& GetFixesFor(const std::string& package, const std::string& version) const;

 private:
  struct PackageFixes {
    std::vector<std::string> versions;  // in the order first found
    std::map<std::string, std::vector<DataMigrationMethod>> methods;
  };
  std::vector<std::string> packages_;
  std::map<std::string, PackageFixes> fixes_;
};

}  // namespace BrannicGames::Database
