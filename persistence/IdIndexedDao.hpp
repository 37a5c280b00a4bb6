#pragma once

#include "persistence/database/TableSchema.hpp"

namespace Vantorel::Persistence {

// Base of records keyed by an id.
template <class T>
struct IdIndexedDao {
  T Id{};

  // A record class declares its own columns first and then these.
  template <class Record>
  static BrannicGames::Database::SchemaBuilder<Record>& AddBaseColumns(BrannicGames::Database::SchemaBuilder<Record>& builder) {
    return builder.PrimaryKey("Id", &IdIndexedDao::Id);
  }
};

}  // namespace Vantorel::Persistence
