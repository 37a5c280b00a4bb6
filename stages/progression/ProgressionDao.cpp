/*
 * Builds the base record's table schema on the first call and returns that same object afterwards.
 */
#include "stages/progression/ProgressionDao.hpp"

namespace ProgressionSystem {

const BrannicGames::Database::TableSchema& ProgressionDao::Schema() {
  static const BrannicGames::Database::TableSchema schema = BuildSchema<ProgressionDao>("ProgressionDao");
  return schema;
}

}  // namespace ProgressionSystem
