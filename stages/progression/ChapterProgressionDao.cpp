/*
 * Builds the table schema on the first call and hands out that same object from then on.
 */
#include "stages/progression/ChapterProgressionDao.hpp"

namespace Vantorel {

const BrannicGames::Database::TableSchema& ChapterProgressionDao::Schema() {
  static const BrannicGames::Database::TableSchema schema = BuildSchema<ChapterProgressionDao>("ChapterProgressionDao");
  return schema;
}

}  // namespace Vantorel
