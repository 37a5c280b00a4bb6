#include "stages/progression/ProgressionPersistenceService.hpp"

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace ProgressionSystem {

namespace {

using RecordsById = std::unordered_map<std::string, ProgressionDao>;

RecordsById IndexById(std::vector<ProgressionDao> rows) {
  RecordsById byId;
  for (auto& row : rows) byId.emplace(row.Id, std::move(row));
  return byId;
}

// Adds the stored progress to the element; an element without a record keeps what it has.
void Restore(ProgressionElement& element, const RecordsById& records) {
  auto found = records.find(element.Id());
  if (found != records.end()) element.IncreaseProgress(found->second.Progress);
}

void RestoreChildren(const CompoundProgression& compound, const RecordsById& records) {
  for (const auto& child : compound.ChildProgressionElements()) {
    // A compound's own progress always follows from its children, so it is never looked up.
    if (auto nested = std::dynamic_pointer_cast<CompoundProgression>(child)) {
      RestoreChildren(*nested, records);
    } else {
      Restore(*child, records);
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
  auto database = database_;
  std::string id = element->Id();
  std::vector<ProgressionDao> rows = co_await table.readById(*database, id);
  ProgressionDao record = rows.empty() ? ProgressionDao{} : std::move(rows.front());
  if (record.Id.empty()) record.Id = id;
  // The progress as it is once the read has run, so a later change made meanwhile is not undone.
  record.Progress = element->GetCurrentProgress();
  table.insert(*database, record);
}

Engine::Task<void> ProgressionPersistenceService::LoadElements(const ProgressionTable& table, ElementList elements) {
  auto database = database_;
  RecordsById records = IndexById(co_await table.readAll(*database));
  for (const auto& element : elements) {
    if (element) Restore(*element, records);
  }
}

Engine::Task<void> ProgressionPersistenceService::LoadCompoundChildren(const ProgressionTable& table,
                                                                       CompoundList compounds) {
  auto database = database_;
  RecordsById records = IndexById(co_await table.readAll(*database));
  for (const auto& compound : compounds) {
    if (compound) RestoreChildren(*compound, records);
  }
}

Engine::Task<void> ProgressionPersistenceService::Reset(const ProgressionTable& table) {
  auto database = database_;
  co_await table.clear(*database);
}

}  // namespace ProgressionSystem
