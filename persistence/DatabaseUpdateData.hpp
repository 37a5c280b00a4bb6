#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "persistence/SqlCommonQueries.hpp"
#include "persistence/database/SqlValue.hpp"
#include "persistence/database/TableSchema.hpp"

namespace Vantorel::Persistence {

// An update statement in parts: set one column of a record class's table, for the rows whose
// where column equals a value when there is a where clause. The texts put the values into the
// SQL, so GetQuery is for fixed values written in the code only; GetParameterizedQuery binds
// them and suits any value. Column names must be columns of the record class.
struct DatabaseUpdateData {
  const BrannicGames::Database::TableSchema* Type = nullptr;  // the record class; its name is the table
  bool HasWhereClause = false;
  std::string NameofWhereField;
  std::string WhereEquals;
  std::string NameofSetField;
  std::string SetValue;
  BrannicGames::Database::SqlValue WhereArgument;
  BrannicGames::Database::SqlValue SetArgument;

  template <BrannicGames::Database::RecordClass T, class V>
  static DatabaseUpdateData Create(const std::string& nameofSetField, const V& setValue) {
    SqlCommonQueries::RequireColumn<T>(nameofSetField);
    DatabaseUpdateData data;
    data.Type = &T::Schema();
    data.NameofSetField = nameofSetField;
    data.SetValue = Format(setValue);
    data.SetArgument = Argument(setValue);
    return data;
  }

  template <BrannicGames::Database::RecordClass T, class W, class V>
  static DatabaseUpdateData Create(const std::string& nameofWhereField, const W& whereEquals,
                                   const std::string& nameofSetField, const V& setValue) {
    DatabaseUpdateData data = Create<T>(nameofSetField, setValue);
    SqlCommonQueries::RequireColumn<T>(nameofWhereField);
    data.HasWhereClause = true;
    data.NameofWhereField = nameofWhereField;
    data.WhereEquals = Format(whereEquals);
    data.WhereArgument = Argument(whereEquals);
    return data;
  }

  // A string in double quotes, an int, a 64-bit int or a double as its decimal text, a bool as
  // "1" or "0"; any other type throws std::invalid_argument "value cannot be formatted".
  template <class V>
  static std::string Format(const V& value) {
    if constexpr (std::same_as<V, bool>) {
      return value ? "1" : "0";
    } else if constexpr (std::same_as<V, std::int32_t> || std::same_as<V, std::int64_t> ||
                         std::same_as<V, long long> || std::same_as<V, long>) {
      return std::to_string(value);
    } else if constexpr (std::same_as<V, double>) {
      return FormatDouble(value);
    } else if constexpr (std::same_as<V, std::string>) {
      return "\"" + value + "\"";
    } else if constexpr (std::is_array_v<V> && std::same_as<std::remove_extent_t<V>, const char>) {
      return Format(std::string(value));
    } else {
      throw std::invalid_argument("value cannot be formatted");
    }
  }

  static std::string FormatDouble(double value);

 private:
  // Only reached for the types Format accepts.
  template <class V>
  static BrannicGames::Database::SqlValue Argument(const V& value) {
    if constexpr (std::is_constructible_v<BrannicGames::Database::SqlValue, const V&>) {
      return BrannicGames::Database::SqlValue(value);
    } else {
      throw std::invalid_argument("value cannot be formatted");
    }
  }

 public:

  // "UPDATE <table>\nSET <field> = <value>", then "\nWHERE <field> = <value>" when there is a
  // where clause.
  static std::string GetQuery(const DatabaseUpdateData& updateData);
  // The same statement with "?" for each value and the values as its arguments.
  static SqlQuery GetParameterizedQuery(const DatabaseUpdateData& updateData);
};

}  // namespace Vantorel::Persistence
