#include "persistence/database/TableSchema.hpp"

#include <sqlite3.h>

#include <stdexcept>

namespace BrannicGames::Database {
namespace {

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

std::string Declaration(const ColumnInfo& column) {
  std::string text = Quoted(column.Name) + " " + column.Type + " ";
  if (column.PrimaryKey) text += "primary key not null ";
  return text;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

TableSchema::TableSchema(std::string name, std::vector<ColumnInfo> columns)
    : name_(std::move(name)), columns_(std::move(columns)) {
  if (columns_.empty()) throw std::logic_error("The record class " + name_ + " declares no column");
  for (size_t i = 0; i < columns_.size(); ++i) {
    auto& column = columns_[i];
    for (size_t j = 0; j < i; ++j)
      if (EqualsIgnoringAsciiCase(columns_[j].Name, column.Name))
        throw std::logic_error("The record class " + name_ + " declares the column " + column.Name + " twice");
    if (column.PrimaryKey) {
      if (primaryKey_ >= 0) throw std::logic_error("The record class " + name_ + " declares two primary keys");
      primaryKey_ = static_cast<int>(i);
    }
    column.Declaration = Declaration(column);
  }

  std::string declarations;
  std::string names;
  std::string parameters;
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (i > 0) {
      declarations += ",\n";
      names += ",";
      parameters += ",";
    }
    declarations += columns_[i].Declaration;
    names += Quoted(columns_[i].Name);
    parameters += "?";
  }
  createTable_ = "create table if not exists " + Quoted(name_) + "(" + declarations + ")";
  insert_ = "insert OR REPLACE into " + Quoted(name_) + "(" + names + ") values (" + parameters + ")";
  if (const ColumnInfo* key = PrimaryKey()) {
    deleteByKey_ = "delete from " + Quoted(name_) + " where " + Quoted(key->Name) + " = ?";
  }
  deleteAll_ = "delete from " + Quoted(name_);
  selectAll_ = "select * from " + Quoted(name_);
}

const ColumnInfo* TableSchema::FindColumn(std::string_view name) const {
  for (const auto& column : columns_)
    if (EqualsIgnoringAsciiCase(column.Name, name)) return &column;
  return nullptr;
}

std::string TableSchema::AddColumnSql(const ColumnInfo& column) const {
  return "alter table " + Quoted(name_) + " add column " + column.Declaration;
}

namespace Columns {

void BindInt64(sqlite3_stmt* statement, int parameter, std::int64_t value) {
  sqlite3_bind_int64(statement, parameter, value);
}

void BindDouble(sqlite3_stmt* statement, int parameter, double value) {
  sqlite3_bind_double(statement, parameter, value);
}

void BindText(sqlite3_stmt* statement, int parameter, const std::string& value) {
  // The statement is stepped and its bindings cleared before the record goes away.
  sqlite3_bind_text64(statement, parameter, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindBlob(sqlite3_stmt* statement, int parameter, const std::vector<std::uint8_t>& value) {
  if (value.empty()) {
    sqlite3_bind_zeroblob(statement, parameter, 0);
  } else {
    sqlite3_bind_blob64(statement, parameter, value.data(), value.size(), SQLITE_STATIC);
  }
}

std::int64_t ReadInt64(sqlite3_stmt* statement, int column) { return sqlite3_column_int64(statement, column); }

double ReadDouble(sqlite3_stmt* statement, int column) { return sqlite3_column_double(statement, column); }

std::string ReadText(sqlite3_stmt* statement, int column) {
  const auto* text = sqlite3_column_text(statement, column);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

std::vector<std::uint8_t> ReadBlob(sqlite3_stmt* statement, int column) {
  const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
  if (!data) return {};
  return std::vector<std::uint8_t>(data, data + sqlite3_column_bytes(statement, column));
}

}  // namespace Columns
}  // namespace BrannicGames::Database
