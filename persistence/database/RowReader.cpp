#include "persistence/database/RowReader.hpp"

#include <sqlite3.h>

namespace BrannicGames::Database {

RowReader::RowReader(sqlite3_stmt* statement, const TableSchema& schema) : statement_(statement) {
  int count = sqlite3_column_count(statement);
  columns_.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const char* name = sqlite3_column_name(statement, i);
    columns_.push_back(name ? schema.FindColumn(name) : nullptr);
  }
}

void RowReader::Fill(void* record) const {
  for (size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i]) columns_[i]->Access->Read(statement_, static_cast<int>(i), record);
}

}  // namespace BrannicGames::Database
