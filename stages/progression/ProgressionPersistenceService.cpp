#include "stages/progression/ProgressionPersistenceService.hpp"

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/log/Log.hpp"

namespace ProgressionSystem {

namespace {

using RecordsById = std::unordered_map<std::string, ProgressionDao>;

RecordsById IndexById(std::vector<ProgressionDao> rows) {
  RecordsById byId;
  for (auto& row : rows) byId.emplace(row.Id, std::move(row));
  return byId;
}

// Adds the stored progress to the element; an element without a record keeps what it has.
// The game never stores a negative progress (an edited or damaged file does): such a row is
// logged and left out, so the element starts from nothing rather than below it. Above the
// element's threshold the element itself caps it.
void Restore(ProgressionElement& element, const RecordsById& records, const std::string& tableName) {
  auto found = records.find(element.Id());
  if (found == records.end()) return;
  if (found->second.Progress < 0) {
    Engine::Log::Error("The save's table " + tableName + ", row Id '" + element.Id() + "': the progress " +
                       std::to_string(found->second.Progress) + " is below 0; the row is left out");
    return;
  }
  element.IncreaseProgress(found->second.Progress);
}

void RestoreChildren(const CompoundProgression& compound, const RecordsById& records, const std::string& tableName) {
  for (const auto& child : compound.ChildProgressionElements()) {
    // A compound's own progress always follows from its children, so it is never looked up.
    if (auto nested = std::dynamic_pointer_cast<CompoundProgression>(child)) {
      RestoreChildren(*nested, records, tableName);
    } else {
      Restore(*child, records, tableName);
    }
  }
}

}  // namespace

std::shared_ptr<ProgressionPersistenceService> ProgressionPersistenceService::Create(
    BrannicGames::Database::IDatabaseProvider& dbProvider) {
  return std::make_shared<ProgressionPersistenceService>(dbProvider.GetDatabase(false));
}

ProgressionPersistenceService::ProgressionPersistenceService(std::shared_ptr<BrannicGames::Database::IDatabase> database)
    : database_(std::move(database)) {
  if (!database_) throw std::invalid_argument("ProgressionPersistenceService: a database is required");
}

Engine::Task<void> ProgressionPersistenceService::Save(const ProgressionTable& table,
                                                       std::shared_ptr<ProgressionElement> element) {
  // The record is the id and the progress, nothing more, so it is written as it is now, within
  // the call: a change made in a player action (a card's level) joins that action's save, and
  // each later change queues a later write.
  ProgressionDao record;
  record.Id = element->Id();
  record.Progress = element->GetCurrentProgress();
  table.insert(*database_, record);
  co_return;
}

Engine::Task<void> ProgressionPersistenceService::LoadElements(const ProgressionTable& table, ElementList elements) {
  auto database = database_;
  RecordsById records = IndexById(co_await table.readAll(*database));
  for (const auto& element : elements) {
    if (element) Restore(*element, records, table.schema().Name());
  }
}

Engine::Task<void> ProgressionPersistenceService::LoadCompoundChildren(const ProgressionTable& table,
                                                                       CompoundList compounds) {
  auto database = database_;
  RecordsById records = IndexById(co_await table.readAll(*database));
  for (const auto& compound : compounds) {
    if (compound) RestoreChildren(*compound, records, table.schema().Name());
  }
}

Engine::Task<void> ProgressionPersistenceService::Reset(const ProgressionTable& table) {
  auto database = database_;
  co_await table.clear(*database);
}

}  // namespace ProgressionSystem
