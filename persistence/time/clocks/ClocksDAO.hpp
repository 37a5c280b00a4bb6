#pragma once

#include <string>

#include "persistence/database/DateTime.hpp"
#include "persistence/database/TableSchema.hpp"

namespace BrannicGames::Persistence {

// One real-world clock per row of the table ClocksDAO.
struct ClocksDAO {
  std::string Id;
  Database::DateTime StartTime;
  Database::DateTime EndTime;

  static const Database::TableSchema& Schema();
};

}  // namespace BrannicGames::Persistence
