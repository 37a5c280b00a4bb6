#include "persistence/database/TableConflict.hpp"

#include <algorithm>
#include <cctype>

namespace BrannicGames::Database {
namespace {

enum class Affinity { Integer, Text, Blob, Real, Numeric };

bool Contains(const std::string& upperText, const char* part) { return upperText.find(part) != std::string::npos; }

// SQLite's rules, in its order, for the affinity a declared type gives a column.
Affinity AffinityOf(const std::string& declaredType) {
  std::string upper = declaredType;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  if (Contains(upper, "INT")) return Affinity::Integer;
  if (Contains(upper, "CHAR") || Contains(upper, "CLOB") || Contains(upper, "TEXT")) return Affinity::Text;
  if (Contains(upper, "BLOB") || upper.empty()) return Affinity::Blob;
  if (Contains(upper, "REAL") || Contains(upper, "FLOA") || Contains(upper, "DOUB")) return Affinity::Real;
  return Affinity::Numeric;
}

const StoredColumn* FindStored(const std::vector<StoredColumn>& stored, const std::string& name) {
  for (const auto& column : stored)
    if (EqualsIgnoringAsciiCase(column.Name, name)) return &column;
  return nullptr;
}

}  // namespace

std::optional<std::string> FindTableConflict(const TableSchema& schema, const std::vector<StoredColumn>& stored) {
  const std::string prefix = "The table " + schema.Name() + " in the file does not fit its record class: ";
  if (const ColumnInfo* key = schema.PrimaryKey()) {
    const StoredColumn* storedKey = FindStored(stored, key->Name);
    if (!storedKey)
      return prefix + "it has no column " + key->Name +
             ", the class's primary key, and SQLite cannot add a primary key to a table";
    const bool keyedByIt = std::all_of(stored.begin(), stored.end(), [&](const StoredColumn& column) {
      return &column == storedKey ? column.PrimaryKeyPosition == 1 : column.PrimaryKeyPosition == 0;
    });
    if (!keyedByIt) return prefix + "its primary key is not the column " + key->Name + ", the class's primary key";
  }
  for (const auto& column : schema.Columns()) {
    const StoredColumn* have = FindStored(stored, column.Name);
    if (!have || have->DeclaredType.empty()) continue;
    if (AffinityOf(have->DeclaredType) != AffinityOf(column.Type))
      return prefix + "the column " + column.Name + " is declared " + have->DeclaredType + " there, but the class stores " +
             column.Type;
  }
  return std::nullopt;
}

}  // namespace BrannicGames::Database
