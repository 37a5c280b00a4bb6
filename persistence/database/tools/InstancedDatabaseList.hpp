#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

namespace BrannicGames::Database {
class SQLDatabase;
}

namespace BrannicGames::Database::Tools {

// Every database object alive, so that the tester tools can close them all. An object leaves
// the list when it is destroyed, so the list never points at a database that is gone.
class InstancedDatabaseList {
 public:
  void Add(SQLDatabase* database) {
    std::lock_guard lock(mutex_);
    databases_.push_back(database);
  }
  void Remove(SQLDatabase* database) {
    std::lock_guard lock(mutex_);
    databases_.erase(std::remove(databases_.begin(), databases_.end(), database), databases_.end());
  }
  std::vector<SQLDatabase*> Snapshot() const {
    std::lock_guard lock(mutex_);
    return databases_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<SQLDatabase*> databases_;
};

}  // namespace BrannicGames::Database::Tools
