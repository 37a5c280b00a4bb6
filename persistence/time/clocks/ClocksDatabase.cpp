/*
 * Moves clocks between their table and a ClockMap. Load starts the query and passes its task to
 * ToClocks, which waits for the rows, drops those with impossible times and builds the map from
 * the rest. SaveClocks goes the other way and hands the whole map over in one insert.
 */
#include "persistence/time/clocks/ClocksDatabase.hpp"

#include <vector>

#include "persistence/time/clocks/ClocksDAO.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/Format.hpp"

namespace BrannicGames::Persistence {

ClocksDatabase::ClocksDatabase(std::shared_ptr<Database::IDatabase> database) : database(std::move(database)) {}

Engine::Task<ClockMap> ClocksDatabase::Load() {
  // ToClocks is static and gets its own shared_ptr, so the database stays alive until the rows are
  // handled, even if this object is destroyed first.
  return ToClocks(database, database->ReadQuery<ClocksDAO>("SELECT * FROM " + ClocksDAO::Schema().Name(), "{0}", {}));
}

namespace {

// A time outside the range of date-times cannot come from the game: the save was edited or
// damaged. Such a clock is dropped (its row deleted), as if it had never been set.
bool HasValidTimes(const ClocksDAO& row) {
  // Stops at the first bad column, so a row with two bad times logs one error, for StartTime.
  for (auto [column, ticks] : {std::pair{"StartTime", row.StartTime}, std::pair{"EndTime", row.EndTime}}) {
    if (Database::IsValidTicks(ticks)) continue;
    Engine::Log::Error(Engine::Format("[Clocks] The row '{0}' of ClocksDAO has the {1} {2}, outside the range of "
                                      "date-times ({3} to {4} ticks); the clock is dropped",
                                      row.Id, column, ticks, Database::MinTicks, Database::MaxTicks));
    return false;
  }
  return true;
}

}  // namespace

Engine::Task<ClockMap> ClocksDatabase::ToClocks(std::shared_ptr<Database::IDatabase> database,
                                                Engine::Task<std::vector<ClocksDAO>> rows) {
  std::vector<ClocksDAO> read = co_await rows;
  ClockMap clocks;
  for (ClocksDAO& row : read) {
    // This check has to come before FromTicks below, which is given only ticks within the range.
    if (!HasValidTimes(row)) {
      // The row is identified by its primary key; the zeros merely fill the other fields.
      database->DeleteData(ClocksDAO{row.Id, 0, 0});
      continue;
    }
    // The map key and the clock's own id come from the same field, so they agree.
    clocks.insert_or_assign(row.Id, Clock::ClockInfo(row.Id, Database::FromTicks(row.StartTime),
                                                     Database::FromTicks(row.EndTime)));
  }
  co_return clocks;
}

void ClocksDatabase::SaveClocks(const ClockMap& clocks) {
  std::vector<ClocksDAO> records;
  records.reserve(clocks.size());
  for (const auto& [id, clock] : clocks)
    records.push_back(ClocksDAO{id, Database::ToTicks(clock.StartTime()), Database::ToTicks(clock.EndTime())});
  database->InsertData(records);
}

void ClocksDatabase::DeleteClock(const std::string& id) { database->DeleteData(ClocksDAO{id, 0, 0}); }

}  // namespace BrannicGames::Persistence
