#include "persistence/time/clocks/ClocksDatabase.hpp"

#include <vector>

#include "persistence/time/clocks/ClocksDAO.hpp"

namespace BrannicGames::Persistence {

ClocksDatabase::ClocksDatabase(std::shared_ptr<Database::IDatabase> database) : database(std::move(database)) {}

Engine::Task<ClockMap> ClocksDatabase::Load() {
  return ToClocks(database->ReadQuery<ClocksDAO>("SELECT * FROM " + ClocksDAO::Schema().Name(), "{0}", {}));
}

Engine::Task<ClockMap> ClocksDatabase::ToClocks(Engine::Task<std::vector<ClocksDAO>> rows) {
  std::vector<ClocksDAO> read = co_await rows;
  ClockMap clocks;
  for (ClocksDAO& row : read) clocks.insert_or_assign(row.Id, Clock::ClockInfo(row.Id, row.StartTime, row.EndTime));
  co_return clocks;
}

void ClocksDatabase::SaveClocks(const ClockMap& clocks) {
  std::vector<ClocksDAO> records;
  records.reserve(clocks.size());
  for (const auto& [id, clock] : clocks) records.push_back(ClocksDAO{id, clock.StartTime(), clock.EndTime()});
  database->InsertData(records);
}

void ClocksDatabase::DeleteClock(const std::string& id) { database->DeleteData(ClocksDAO{id, {}, {}}); }

}  // namespace BrannicGames::Persistence
