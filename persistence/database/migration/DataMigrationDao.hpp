#pragma once

#include <string>

#include "persistence/database/TableSchema.hpp"

namespace BrannicGames::Database {

// The version of the application ("Application") or of a package that last ran with the file.
struct DataMigrationDao {
  std::string Package;
  std::string Version;

  static const TableSchema& Schema();
};

}  // namespace BrannicGames::Database
