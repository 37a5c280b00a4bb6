#pragma once

#include <vector>

#include "persistence/database/TableSchema.hpp"

struct sqlite3_stmt;

namespace BrannicGames::Database {

// Turns the current row of a statement into a record by matching result column names to the
// record's column names; result columns the record does not have are skipped.
class RowReader {
 public:
  RowReader(sqlite3_stmt* statement, const TableSchema& schema);
  void Fill(void* record) const;

 private:
  sqlite3_stmt* statement_;
  std::vector<const ColumnInfo*> columns_;  // by result column index; null when unmatched
};

}  // namespace BrannicGames::Database
