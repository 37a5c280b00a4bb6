#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "persistence/database/TableSchema.hpp"

namespace ProgressionSystem {

// The stored progress of one element: its id and its GetCurrentProgress() when last saved.
// Each kind of progress derives a record class of its own without fields, so it gets a table of
// its own named after that class; this class itself is the table of untyped saves.
struct ProgressionDao {
  std::string Id;
  int32_t Progress = 0;

  static const BrannicGames::Database::TableSchema& Schema();

 protected:
  // The columns every progression table has, for a derived record's own Schema().
  template <class Record>
  static BrannicGames::Database::TableSchema BuildSchema(std::string tableName) {
    BrannicGames::Database::SchemaBuilder<Record> builder(std::move(tableName));
    builder.PrimaryKey("Id", &ProgressionDao::Id).Column("Progress", &ProgressionDao::Progress);
    return builder.Build();
  }
};

// A record type the progression persistence service stores: a ProgressionDao (or a class
// derived from it without fields) with its own table.
template <class T>
concept ProgressionRecord = std::derived_from<T, ProgressionDao> && BrannicGames::Database::RecordClass<T> &&
                            sizeof(T) == sizeof(ProgressionDao);

}  // namespace ProgressionSystem
