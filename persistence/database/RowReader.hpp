#pragma once

#include <string>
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

  // What makes the current row unfit for its record, or "" when it fits: a value of another
  // storage type than its column's (NULL, text or a blob where a number belongs, a fraction
  // in an integer column, a number or blob where text belongs). SQLite keeps whatever a file
  // holds, and reading such a value would give a silent 0 or empty text. The text names the
  // row by its key and the column, e.g. "row CreditId 'SoftCurrency': CreditValue holds text,
  // not a number".
  std::string TypeProblem() const;

 private:
  std::string RowName() const;

  sqlite3_stmt* statement_;
  const TableSchema& schema_;
  std::vector<const ColumnInfo*> columns_;  // by result column index; null when unmatched
};

}  // namespace BrannicGames::Database
