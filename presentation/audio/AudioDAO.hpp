#pragma once

#include <string>

#include "persistence/database/TableSchema.hpp"

namespace BrannicGames {

// One sound group's stored switch and volumes; the table holds one row per group.
struct AudioDAO {
  std::string Id;
  bool IsEnabled = true;
  float Volume = 1.0f;
  float PreviousVolume = 1.0f;

  static const Database::TableSchema& Schema();
};

}  // namespace BrannicGames
