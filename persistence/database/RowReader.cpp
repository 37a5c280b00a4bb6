/*
 * Maps the columns of a SQLite result onto a record's columns once, when the reader is built, then
 * reads whichever row the statement stands on. Stepping the statement moves the reader along, so
 * one reader serves the whole result. The type check looks at the stored types without touching a
 * record, and words its message with the helpers above it.
 */
#include "persistence/database/RowReader.hpp"

#include <sqlite3.h>

namespace BrannicGames::Database {
namespace {

// How much of an edited text a log line repeats.
constexpr size_t MaxShownTextBytes = 64;

const char* StorageName(int type) {
  switch (type) {
    case SQLITE_INTEGER:
      return "an integer";
    case SQLITE_FLOAT:
      return "a fraction";
    case SQLITE_TEXT:
      return "text";
    case SQLITE_BLOB:
      return "a blob";
    default:
      return "NULL";
  }
}

// The expected kind, or null when the stored type fits the column.
const char* Misfit(const std::string& columnType, int stored) {
  if (columnType == "integer" || columnType == "bigint") {
    if (stored == SQLITE_INTEGER) return nullptr;
    return "not an integer";
  }
  if (columnType == "float") {
    if (stored == SQLITE_INTEGER || stored == SQLITE_FLOAT) return nullptr;
    return "not a number";
  }
  if (columnType == "varchar") {
    // NULL reads as empty text, as a text column added to an older table holds it.
    if (stored == SQLITE_TEXT || stored == SQLITE_NULL) return nullptr;
    return "not text";
  }
  // Any other column type is treated as a blob column, where NULL fits too.
  if (stored == SQLITE_BLOB || stored == SQLITE_NULL) return nullptr;
  return "not a blob";
}

std::string Shown(sqlite3_stmt* statement, int index) {
  // Read before the text call below, which may convert the value and so change the type SQLite
  // reports.
  const int type = sqlite3_column_type(statement, index);
  if (type == SQLITE_NULL) return "NULL";
  if (type == SQLITE_BLOB) return "a blob of " + std::to_string(sqlite3_column_bytes(statement, index)) + " bytes";
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  // The length is asked for after the text, so it counts the bytes of that text, and zero bytes
  // inside it don't cut it short.
  std::string value = text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, index))) : "";
  if (value.size() > MaxShownTextBytes) value = value.substr(0, MaxShownTextBytes) + "...";
  // The unsigned cast keeps UTF-8 bytes from 0x80 up, which a signed char would make negative and
  // turn into '?'.
  for (char& c : value)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  return "'" + value + "'";
}

}  // namespace

RowReader::RowReader(sqlite3_stmt* statement, const TableSchema& schema) : statement_(statement), schema_(schema) {
  int count = sqlite3_column_count(statement);
  columns_.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const char* name = sqlite3_column_name(statement, i);
    // An unmatched column still takes a slot, so positions here equal SQLite's result indexes. The
    // pointers refer to the schema, which must outlive the reader.
    columns_.push_back(name ? schema.FindColumn(name) : nullptr);
  }
}

void RowReader::Fill(void* record) const {
  for (size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i]) columns_[i]->Access->Read(statement_, static_cast<int>(i), record);
}

std::string RowReader::TypeProblem() const {
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (!columns_[i]) continue;
    const int index = static_cast<int>(i);
    const int stored = sqlite3_column_type(statement_, index);
    // The first misfit ends the scan, so a row with two reports the leftmost.
    if (const char* expected = Misfit(columns_[i]->Type, stored)) {
      const std::string held = stored == SQLITE_TEXT ? "the text " + Shown(statement_, index) : StorageName(stored);
      return RowName() + ": " + columns_[i]->Name + " holds " + held + ", " + expected;
    }
  }
  return {};
}

std::string RowReader::RowName() const {
  const ColumnInfo* key = schema_.PrimaryKey();
  if (!key) return "a row";
  // Matched by address; a query that doesn't select the key falls through to "a row".
  for (size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i] == key) return "row " + key->Name + " " + Shown(statement_, static_cast<int>(i));
  return "a row";
}

}  // namespace BrannicGames::Database
