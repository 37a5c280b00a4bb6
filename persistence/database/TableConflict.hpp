#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/database/TableSchema.hpp"

namespace BrannicGames::Database {

// A column of a table as the file declares it.
struct StoredColumn {
  std::string Name;
  std::string DeclaredType;
  int PrimaryKeyPosition = 0;  // 1 for the first column of the primary key; 0 outside it
};

// Raised when a record class meets a table of its name in the file that cannot store it.
class TableConflictException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Why the table the file holds cannot store the record class, or none when it can. A table
// may have columns the class does not know (they are kept) and lack plain columns of the
// class (they are added). It cannot store the class when one of the class's columns is
// declared there with a type of another SQLite affinity (values would come back converted:
// "007" as 7, a large integer rounded), or when the class's primary key is missing (SQLite
// cannot add a key column to a table) or is not the table's primary key (rows would be
// added beside the ones they should replace). A column declared without a type stores values
// as given, so it fits any class.
std::optional<std::string> FindTableConflict(const TableSchema& schema, const std::vector<StoredColumn>& stored);

}  // namespace BrannicGames::Database
