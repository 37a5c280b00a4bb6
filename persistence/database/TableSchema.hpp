#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "persistence/database/DateTime.hpp"

struct sqlite3_stmt;

namespace BrannicGames::Database {

// Moves one field of a record (held untyped) into a statement parameter or out of a result
// column.
class IColumnAccess {
 public:
  virtual ~IColumnAccess() = default;
  virtual void Bind(sqlite3_stmt* statement, int parameter, const void* record) const = 0;
  virtual void Read(sqlite3_stmt* statement, int column, void* record) const = 0;
};

struct ColumnInfo {
  std::string Name;
  std::string Type;  // "integer", "bigint", "float", "varchar" or "blob"
  bool PrimaryKey = false;
  std::string Declaration;  // "\"Name\" type " plus "primary key not null " for the key
  std::shared_ptr<const IColumnAccess> Access;
};

// How a record class is stored: its table (named after the class), its columns in order and
// the statement texts built from them once.
class TableSchema {
 public:
  TableSchema(std::string name, std::vector<ColumnInfo> columns);

  const std::string& Name() const { return name_; }
  const std::vector<ColumnInfo>& Columns() const { return columns_; }
  // The primary-key column, or null for a class without one.
  const ColumnInfo* PrimaryKey() const { return primaryKey_ < 0 ? nullptr : &columns_[primaryKey_]; }
  // Column names are matched as SQLite matches them: ASCII letters in either case.
  const ColumnInfo* FindColumn(std::string_view name) const;

  const std::string& CreateTableSql() const { return createTable_; }
  const std::string& InsertOrReplaceSql() const { return insert_; }
  // Empty for a class without a primary key.
  const std::string& DeleteByKeySql() const { return deleteByKey_; }
  const std::string& DeleteAllSql() const { return deleteAll_; }
  const std::string& SelectAllSql() const { return selectAll_; }
  std::string AddColumnSql(const ColumnInfo& column) const;

 private:
  std::string name_;
  std::vector<ColumnInfo> columns_;
  int primaryKey_ = -1;
  std::string createTable_;
  std::string insert_;
  std::string deleteByKey_;
  std::string deleteAll_;
  std::string selectAll_;
};

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Column storage of the field types a record may use.
namespace Columns {
void BindInt64(sqlite3_stmt* statement, int parameter, std::int64_t value);
void BindDouble(sqlite3_stmt* statement, int parameter, double value);
void BindText(sqlite3_stmt* statement, int parameter, const std::string& value);
void BindBlob(sqlite3_stmt* statement, int parameter, const std::vector<std::uint8_t>& value);
std::int64_t ReadInt64(sqlite3_stmt* statement, int column);
double ReadDouble(sqlite3_stmt* statement, int column);
std::string ReadText(sqlite3_stmt* statement, int column);
std::vector<std::uint8_t> ReadBlob(sqlite3_stmt* statement, int column);
}  // namespace Columns

template <class M>
struct ColumnTraits;

template <class M>
  requires(std::integral<M> && sizeof(M) <= 4) || std::is_enum_v<M>
struct ColumnTraits<M> {
  static constexpr const char* Type = "integer";
  static void Bind(sqlite3_stmt* s, int p, const M& v) { Columns::BindInt64(s, p, static_cast<std::int64_t>(v)); }
  static M Read(sqlite3_stmt* s, int c) {
    if constexpr (std::same_as<M, bool>) {
      return Columns::ReadInt64(s, c) != 0;
    } else {
      return static_cast<M>(Columns::ReadInt64(s, c));
    }
  }
};

template <class M>
  requires(std::integral<M> && sizeof(M) == 8)
struct ColumnTraits<M> {
  static constexpr const char* Type = "bigint";
  static void Bind(sqlite3_stmt* s, int p, const M& v) { Columns::BindInt64(s, p, static_cast<std::int64_t>(v)); }
  static M Read(sqlite3_stmt* s, int c) { return static_cast<M>(Columns::ReadInt64(s, c)); }
};

template <>
struct ColumnTraits<DateTime> {
  static constexpr const char* Type = "bigint";
  static void Bind(sqlite3_stmt* s, int p, const DateTime& v) { Columns::BindInt64(s, p, ToTicks(v)); }
  static DateTime Read(sqlite3_stmt* s, int c) { return FromTicks(Columns::ReadInt64(s, c)); }
};

template <class M>
  requires std::floating_point<M>
struct ColumnTraits<M> {
  static constexpr const char* Type = "float";
  static void Bind(sqlite3_stmt* s, int p, const M& v) { Columns::BindDouble(s, p, static_cast<double>(v)); }
  static M Read(sqlite3_stmt* s, int c) { return static_cast<M>(Columns::ReadDouble(s, c)); }
};

template <>
struct ColumnTraits<std::string> {
  static constexpr const char* Type = "varchar";
  static void Bind(sqlite3_stmt* s, int p, const std::string& v) { Columns::BindText(s, p, v); }
  static std::string Read(sqlite3_stmt* s, int c) { return Columns::ReadText(s, c); }
};

template <>
struct ColumnTraits<std::vector<std::uint8_t>> {
  static constexpr const char* Type = "blob";
  static void Bind(sqlite3_stmt* s, int p, const std::vector<std::uint8_t>& v) { Columns::BindBlob(s, p, v); }
  static std::vector<std::uint8_t> Read(sqlite3_stmt* s, int c) { return Columns::ReadBlob(s, c); }
};

template <class Record, class M>
class MemberColumn final : public IColumnAccess {
 public:
  explicit MemberColumn(M Record::*member) : member_(member) {}
  void Bind(sqlite3_stmt* statement, int parameter, const void* record) const override {
    ColumnTraits<M>::Bind(statement, parameter, static_cast<const Record*>(record)->*member_);
  }
  void Read(sqlite3_stmt* statement, int column, void* record) const override {
    static_cast<Record*>(record)->*member_ = ColumnTraits<M>::Read(statement, column);
  }

 private:
  M Record::*member_;
};

// Declares a record class's columns, in the order they are added. A base record class adds
// its own columns through the same builder, after the derived class's.
template <class Record>
class SchemaBuilder {
 public:
  explicit SchemaBuilder(std::string tableName) : name_(std::move(tableName)) {}

  template <class M, class Owner>
    requires std::derived_from<Record, Owner>
  SchemaBuilder& Column(std::string name, M Owner::*member) {
    return Add(std::move(name), member, false);
  }
  template <class M, class Owner>
    requires std::derived_from<Record, Owner>
  SchemaBuilder& PrimaryKey(std::string name, M Owner::*member) {
    return Add(std::move(name), member, true);
  }

  TableSchema Build() { return TableSchema(std::move(name_), std::move(columns_)); }

 private:
  template <class M, class Owner>
  SchemaBuilder& Add(std::string name, M Owner::*member, bool primaryKey) {
    ColumnInfo column;
    column.Name = std::move(name);
    column.Type = ColumnTraits<M>::Type;
    column.PrimaryKey = primaryKey;
    M Record::*own = member;
    column.Access = std::make_shared<MemberColumn<Record, M>>(own);
    columns_.push_back(std::move(column));
    return *this;
  }

  std::string name_;
  std::vector<ColumnInfo> columns_;
};

// A record class: default-constructible, copyable, and describing its table through a static
// Schema() whose table name is the class's own name.
template <class T>
concept RecordClass = std::default_initializable<T> && std::copy_constructible<T> && requires {
  { T::Schema() } -> std::same_as<const TableSchema&>;
};

}  // namespace BrannicGames::Database
