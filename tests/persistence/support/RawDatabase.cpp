/*
 * Wraps a SQLite connection whose errors become non-fatal test failures, so the calls carry on and
 * return what they have.
 */
#include "tests/persistence/support/RawDatabase.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace Vantorel::Testing::Persistence {

RawDatabase::RawDatabase(const std::string& path) {
  int result = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite normally returns a handle even when opening fails, which carries the message; it is
  // null only when memory ran out.
  EXPECT_EQ(result, SQLITE_OK) << (db_ ? sqlite3_errmsg(db_) : "no connection");
}

RawDatabase::~RawDatabase() { sqlite3_close_v2(db_); }

void RawDatabase::Exec(const std::string& sql) {
  char* error = nullptr;
  int result = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(result, SQLITE_OK) << sql << ": " << (error ? error : "");
  // The message is allocated by sqlite3_exec and must be freed by the caller; freeing null does
  // nothing.
  sqlite3_free(error);
}

std::vector<std::vector<std::string>> RawDatabase::Rows(const std::string& sql) {
  std::vector<std::vector<std::string>> rows;
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
  EXPECT_EQ(result, SQLITE_OK) << sql << ": " << sqlite3_errmsg(db_);
  // A failed prepare leaves no statement to finalize.
  if (result != SQLITE_OK) return rows;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      const auto* text = sqlite3_column_text(statement, i);
      // The text pointer is valid only until the next step, so it is copied here.
      row.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
    }
    rows.push_back(std::move(row));
  }
  // The message is read before finalizing, while it still belongs to this step.
  EXPECT_EQ(result, SQLITE_DONE) << sql << ": " << sqlite3_errmsg(db_);
  sqlite3_finalize(statement);
  return rows;
}

std::string RawDatabase::Scalar(const std::string& sql) {
  auto rows = Rows(sql);
  return rows.empty() || rows.front().empty() ? "" : rows.front().front();
}

}  // namespace Vantorel::Testing::Persistence
