#pragma once

#include <string>
#include <vector>

struct sqlite3;

namespace Vantorel::Testing::Persistence {

// A second, plain SQLite connection to a database file, to look at what really reached the
// file (and to hold locks against the game's connection).
class RawDatabase {
 public:
  explicit RawDatabase(const std::string& path);
  ~RawDatabase();
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  // Runs statements; fails the test on an error.
  void Exec(const std::string& sql);
  // Every row, each column as text ("NULL" for a null).
  std::vector<std::vector<std::string>> Rows(const std::string& sql);
  // The first column of the first row, or "" when there is no row.
  std::string Scalar(const std::string& sql);
  sqlite3* Handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace Vantorel::Testing::Persistence
