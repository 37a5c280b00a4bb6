#pragma once

#include <cstdint>

namespace BrannicGames::Database {

// How the database provider runs the data migration when it is created.
enum class DataMigrationOptions : std::int32_t {
  Ignore = 0,               // no migration; access at once
  OnlyRegisterVersion = 1,  // record the versions in the background; access at once
  Update = 2,               // run the data fixes, then record the versions; access afterwards
};

}  // namespace BrannicGames::Database
