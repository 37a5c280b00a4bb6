/*
 * Builds the card progression's table schema once, on first use, and returns that same object
 * afterwards.
 */
#include "stages/cards/CardProgressionDao.hpp"

namespace Vantorel {

const BrannicGames::Database::TableSchema& CardProgressionDao::Schema() {
  static const BrannicGames::Database::TableSchema schema = BuildSchema<CardProgressionDao>("CardProgressionDao");
  return schema;
}

}  // namespace Vantorel
