#pragma once

#include "stages/progression/ProgressionDao.hpp"

namespace Vantorel {

// One row per saved stage of the saga map: the stage id and 1 when it is complete.
struct ChapterProgressionDao : ProgressionSystem::ProgressionDao {
  static const BrannicGames::Database::TableSchema& Schema();
};

}  // namespace Vantorel
