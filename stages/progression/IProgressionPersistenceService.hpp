#pragma once

#include <memory>
#include <string>
#include <vector>

#include "persistence/database/IDatabase.hpp"
#include "platform/async/Task.hpp"
#include "stages/progression/CompoundProgression.hpp"
#include "stages/progression/ProgressionDao.hpp"
#include "stages/progression/ProgressionElement.hpp"

namespace ProgressionSystem {

// Stores the progress of progression elements in the game's database, one table per record
// type, and restores it into freshly built elements. Loads add the stored progress to what an
// element holds, so they are meant for new elements.
class IProgressionPersistenceService {
 public:
  using ElementList = std::vector<std::shared_ptr<ProgressionElement>>;
  using CompoundList = std::vector<std::shared_ptr<CompoundProgression>>;

  virtual ~IProgressionPersistenceService() = default;

  // Saves the element's current progress in table T. Completes once the write is queued.
  template <ProgressionRecord T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved on; the check misses moves in templates
  Engine::Task<void> SaveProgressionData(std::shared_ptr<ProgressionElement> element) {
    return Save(TableOf<T>(), std::move(element));
  }
  Engine::Task<void> SaveProgressionData(std::shared_ptr<ProgressionElement> element) {
    return SaveProgressionData<ProgressionDao>(std::move(element));
  }
  // Restores every leaf below the compounds, depth first, from one read of table T.
  template <ProgressionRecord T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved on; the check misses moves in templates
  Engine::Task<void> RecursivelyLoadProgressionDataInCompoundElementsChildren(CompoundList compoundProgressions) {
    return LoadCompoundChildren(TableOf<T>(), std::move(compoundProgressions));
  }
  // Restores the given elements themselves from one read of table T.
  template <ProgressionRecord T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved on; the check misses moves in templates
  Engine::Task<void> LoadProgressionDataForElements(ElementList elements) {
    return LoadElements(TableOf<T>(), std::move(elements));
  }
  // Empties table T.
  template <ProgressionRecord T>
  Engine::Task<void> ResetProgression() {
    return Reset(TableOf<T>());
  }

 protected:
  // One record type's table, with the record type erased: every progression record has the
  // columns of ProgressionDao and nothing else.
  struct ProgressionTable {
    Engine::Task<std::vector<ProgressionDao>> (*readById)(BrannicGames::Database::IDatabase&, std::string id);
    Engine::Task<std::vector<ProgressionDao>> (*readAll)(BrannicGames::Database::IDatabase&);
    void (*insert)(BrannicGames::Database::IDatabase&, const ProgressionDao&);
    Engine::Task<void> (*clear)(BrannicGames::Database::IDatabase&);
    const BrannicGames::Database::TableSchema& (*schema)();
  };

  virtual Engine::Task<void> Save(const ProgressionTable& table, std::shared_ptr<ProgressionElement> element) = 0;
  virtual Engine::Task<void> LoadElements(const ProgressionTable& table, ElementList elements) = 0;
  virtual Engine::Task<void> LoadCompoundChildren(const ProgressionTable& table, CompoundList compounds) = 0;
  virtual Engine::Task<void> Reset(const ProgressionTable& table) = 0;

 private:
  template <ProgressionRecord T>
  static std::vector<ProgressionDao> AsBase(std::vector<T> rows) {
    return std::vector<ProgressionDao>(rows.begin(), rows.end());
  }
  template <ProgressionRecord T>
  static Engine::Task<std::vector<ProgressionDao>> ReadById(BrannicGames::Database::IDatabase& database, std::string id) {
    // The id is a bound parameter, never part of the statement.
    std::string query = "SELECT * FROM " + T::Schema().Name() + " WHERE Id = ?";
    std::vector<BrannicGames::Database::SqlValue> args;
    args.emplace_back(std::move(id));
    auto read = database.ReadQuery<T>(std::move(query), "{0}", std::move(args));
    std::vector<T> rows = co_await read;
    co_return AsBase<T>(std::move(rows));
  }
  template <ProgressionRecord T>
  static Engine::Task<std::vector<ProgressionDao>> ReadAll(BrannicGames::Database::IDatabase& database) {
    auto read = database.GetTable<T>();
    std::vector<T> rows = co_await read;
    co_return AsBase<T>(std::move(rows));
  }
  template <ProgressionRecord T>
  static void Insert(BrannicGames::Database::IDatabase& database, const ProgressionDao& record) {
    T typed;
    static_cast<ProgressionDao&>(typed) = record;
    database.InsertData(typed);
  }
  template <ProgressionRecord T>
  static Engine::Task<void> Clear(BrannicGames::Database::IDatabase& database) {
    return database.ClearTable<T>();
  }
  template <ProgressionRecord T>
  static const ProgressionTable& TableOf() {
    static const ProgressionTable table{&ReadById<T>, &ReadAll<T>, &Insert<T>, &Clear<T>, &T::Schema};
    return table;
  }
};

}  // namespace ProgressionSystem
