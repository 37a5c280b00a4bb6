#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "persistence/IdIndexedDao.hpp"
#include "persistence/SqlCommonQueries.hpp"
#include "persistence/database/IDatabase.hpp"

namespace Vantorel::Persistence {

// Base of records whose next id is one more than the highest stored.
struct IncrementalIdDao : IdIndexedDao<std::int32_t> {
  // A new T whose Id is one more than the highest Id in T's table; 1 when the table is empty,
  // as if the highest were 0. Throws std::overflow_error when the highest Id is the largest int.
  template <BrannicGames::Database::RecordClass T>
    requires std::derived_from<T, IncrementalIdDao>
  static Engine::Task<T> CreateDaoWithNextId(BrannicGames::Database::IDatabase& database) {
    return NextAfter<T>(database.ReadQuery<T>(SqlCommonQueries::SelectHighestId<T>(), "{0}", {}));
  }

 private:
  template <class T>
  static Engine::Task<T> NextAfter(Engine::Task<std::vector<T>> highest) {
    std::vector<T> rows = co_await highest;
    std::int32_t last = rows.empty() ? 0 : rows.front().Id;
    if (last == std::numeric_limits<std::int32_t>::max())
      throw std::overflow_error("The table " + T::Schema().Name() + " has no id left after " + std::to_string(last));
    T next;
    next.Id = last + 1;
    co_return next;
  }
};

}  // namespace Vantorel::Persistence
