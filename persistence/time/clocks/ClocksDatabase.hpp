#pragma once

#include <memory>

#include "persistence/database/IDatabase.hpp"
#include "persistence/time/clocks/ClocksDAO.hpp"
#include "persistence/time/clocks/IClocksDatabase.hpp"

namespace BrannicGames::Persistence {

class ClocksDatabase : public IClocksDatabase {
 public:
  explicit ClocksDatabase(std::shared_ptr<Database::IDatabase> database);

  // Every row of ClocksDAO; the first read creates the table, so a first run loads nothing. A
  // row with a time outside the range of date-times is logged, deleted and not loaded.
  Engine::Task<ClockMap> Load() override;
  void SaveClocks(const ClockMap& clocks) override;
  void DeleteClock(const std::string& id) override;

 private:
  static Engine::Task<ClockMap> ToClocks(std::shared_ptr<Database::IDatabase> database,
                                         Engine::Task<std::vector<ClocksDAO>> rows);

  std::shared_ptr<Database::IDatabase> database;
};

}  // namespace BrannicGames::Persistence
