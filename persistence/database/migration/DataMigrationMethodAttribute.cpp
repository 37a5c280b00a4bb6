/*
 * Holds the process-wide list of data fixes behind one mutex. Register appends an entry under a
 * fresh id and returns a handle with that id; destroying the handle, or assigning another to it,
 * removes the entry again. All hands out copies, so a caller can go through the fixes without
 * holding the lock.
 */
#include "persistence/database/migration/DataMigrationMethodAttribute.hpp"

#include <algorithm>
#include <mutex>

namespace BrannicGames::Database {
namespace {

struct Registry {
  std::mutex mutex;
  // Starts at 1 because 0 marks a handle that owns nothing, whether default-constructed or moved
  // from, which Unregister skips.
  std::uint64_t nextId = 1;
  std::vector<std::pair<std::uint64_t, DataMigrationMethods::Entry>> entries;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

void Unregister(std::uint64_t id) {
  if (id == 0) return;
  auto& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto& entries = registry.entries;
  entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const auto& e) { return e.first == id; }),
                entries.end());
}

}  // namespace

DataMigrationMethods::Registration& DataMigrationMethods::Registration::operator=(Registration&& other) noexcept {
  if (this != &other) {
    // The entry held so far goes first; once its id is overwritten, nothing could remove it.
    Unregister(id_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

DataMigrationMethods::Registration::~Registration() { Unregister(id_); }

DataMigrationMethods::Registration DataMigrationMethods::Register(DataMigrationMethodAttribute attribute,
                                                                  DataMigrationMethod method) {
  auto& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  std::uint64_t id = registry.nextId++;
  registry.entries.emplace_back(id, Entry{std::move(attribute), std::move(method)});
  return Registration(id);
}

std::vector<DataMigrationMethods::Entry> DataMigrationMethods::All() {
  auto& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  std::vector<Entry> all;
  all.reserve(registry.entries.size());
  for (const auto& [id, entry] : registry.entries) all.push_back(entry);
  return all;
}

}  // namespace BrannicGames::Database
