#pragma once

#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "persistence/database/SqlValue.hpp"
#include "persistence/database/TableSchema.hpp"

namespace Vantorel::Persistence {

// One condition of a select: the column, the value and whether it must equal (=) or differ (!=).
struct SqlCondition {
  std::string field;
  std::string value;
  bool equals = true;
};

// A statement text with its arguments, for IDatabase::ReadQuery.
struct SqlQuery {
  std::string Text;
  std::vector<BrannicGames::Database::SqlValue> Args;
};

// Select statements of a record class's table. The texts that hold values put them into the
// SQL itself, so they are for fixed values written in the code only; a value that may come
// from anywhere else goes through the Parameterized form, which binds it. Column names must be
// columns of the record class, or std::invalid_argument is thrown.
class SqlCommonQueries {
 public:
  template <BrannicGames::Database::RecordClass T>
  static std::string SelectAll() {
    return "SELECT * FROM " + T::Schema().Name();
  }
  template <BrannicGames::Database::RecordClass T>
  static std::string SelectFirst() {
    return SelectAll<T>() + " LIMIT 1";
  }
  template <BrannicGames::Database::RecordClass T>
  static std::string SelectHighestId() {
    return SelectAll<T>() + " ORDER BY Id DESC LIMIT 1";
  }
  template <BrannicGames::Database::RecordClass T>
  static std::string SelectWhereId(int searchId) {
    return "SELECT * FROM " + T::Schema().Name() + " WHERE Id=" + std::to_string(searchId);
  }
  template <BrannicGames::Database::RecordClass T, class E>
    requires std::is_enum_v<E>
  static std::string SelectWhereEnum(const std::string& fieldName, E searchEnum) {
    RequireColumn<T>(fieldName);
    return "SELECT * FROM " + T::Schema().Name() + " WHERE " + fieldName + "=" +
           std::to_string(static_cast<long long>(searchEnum));
  }

  template <BrannicGames::Database::RecordClass T>
  static std::string SelectWhereConditions(const std::string& field, const std::string& value, bool equals) {
    SqlCondition condition{field, value, equals};
    return SelectWhereConditions<T>(std::span<const SqlCondition>(&condition, 1));
  }
  template <BrannicGames::Database::RecordClass T>
  static std::string SelectWhereConditions(std::span<const SqlCondition> conditions) {
    std::string where = JoinConditions<T>(conditions, [](const SqlCondition& condition) { return condition.value; });
    return "SELECT * FROM " + T::Schema().Name() + " WHERE " + where;
  }
  template <BrannicGames::Database::RecordClass T>
  static std::string SelectWhereConditions(std::initializer_list<SqlCondition> conditions) {
    return SelectWhereConditions<T>(std::span<const SqlCondition>(conditions.begin(), conditions.size()));
  }

  // The same select with each value bound as an argument: "... WHERE Id = ? AND Deck != ?".
  template <BrannicGames::Database::RecordClass T>
  static SqlQuery SelectWhereConditionsParameterized(std::span<const SqlCondition> conditions) {
    SqlQuery query;
    std::string where = JoinConditions<T>(conditions, [&query](const SqlCondition& condition) {
      query.Args.emplace_back(condition.value);
      return std::string("?");
    });
    query.Text = "SELECT * FROM " + T::Schema().Name() + " WHERE " + where;
    return query;
  }
  template <BrannicGames::Database::RecordClass T>
  static SqlQuery SelectWhereConditionsParameterized(std::initializer_list<SqlCondition> conditions) {
    return SelectWhereConditionsParameterized<T>(std::span<const SqlCondition>(conditions.begin(), conditions.size()));
  }

  template <BrannicGames::Database::RecordClass T>
  static void RequireColumn(const std::string& field) {
    if (!T::Schema().FindColumn(field))
      throw std::invalid_argument("'" + field + "' is not a column of " + T::Schema().Name());
  }

 private:
  template <BrannicGames::Database::RecordClass T, class ValueText>
  static std::string JoinConditions(std::span<const SqlCondition> conditions, ValueText&& valueText) {
    if (conditions.empty()) throw std::invalid_argument("Value cannot be an empty collection. (Parameter 'conditions')");
    std::string where;
    for (size_t i = 0; i < conditions.size(); ++i) {
      const SqlCondition& condition = conditions[i];
      RequireColumn<T>(condition.field);
      if (i > 0) where += " AND ";
      where += condition.field + (condition.equals ? " = " : " != ") + valueText(condition);
    }
    return where;
  }
};

}  // namespace Vantorel::Persistence
