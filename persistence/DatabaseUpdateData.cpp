/*
 * Turns the parts of an update into SQL, either with the values written into the text or with
 * placeholders and a list of arguments. Both forms refuse an update without a record class.
 */
#include "persistence/DatabaseUpdateData.hpp"

#include <charconv>
#include <cmath>

namespace Vantorel::Persistence {

std::string DatabaseUpdateData::FormatDouble(double value) {
  // A non-finite number has no SQL text; SQLite would read the name as a column.
  if (!std::isfinite(value)) throw std::invalid_argument("value cannot be formatted");
  // The shortest text that reads back as the same double takes at most 24 characters, as in
  // -2.2250738585072014e-308, so the buffer cannot run out.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string DatabaseUpdateData::GetQuery(const DatabaseUpdateData& updateData) {
  if (!updateData.Type) throw std::invalid_argument("The update names no record class");
  std::string query = "UPDATE " + updateData.Type->Name() + "\nSET " + updateData.NameofSetField + " = " + updateData.SetValue;
  if (updateData.HasWhereClause) query += "\nWHERE " + updateData.NameofWhereField + " = " + updateData.WhereEquals;
  return query;
}

SqlQuery DatabaseUpdateData::GetParameterizedQuery(const DatabaseUpdateData& updateData) {
  if (!updateData.Type) throw std::invalid_argument("The update names no record class");
  SqlQuery query;
  query.Text = "UPDATE " + updateData.Type->Name() + "\nSET " + updateData.NameofSetField + " = ?";
  query.Args.push_back(updateData.SetArgument);
  if (updateData.HasWhereClause) {
    query.Text += "\nWHERE " + updateData.NameofWhereField + " = ?";
    // Arguments bind by position, so the where value must follow the set value, as their
    // placeholders do.
    query.Args.push_back(updateData.WhereArgument);
  }
  return query;
}

}  // namespace Vantorel::Persistence
