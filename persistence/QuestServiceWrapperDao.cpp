/*
 * Describes a table of two start times keyed by Id, building the schema once on first use.
 * UpdateStartTime ignores both arguments and returns a finished task, so awaiting it says nothing
 * about stored data.
 */
#include "persistence/QuestServiceWrapperDao.hpp"

namespace Mvp {

const BrannicGames::Database::TableSchema& QuestServiceWrapperDao::Schema() {
  static const BrannicGames::Database::TableSchema schema =
      BrannicGames::Database::SchemaBuilder<QuestServiceWrapperDao>("QuestServiceWrapperDao")
          .PrimaryKey("Id", &QuestServiceWrapperDao::Id)
          .Column("DailyQuestsStartTime", &QuestServiceWrapperDao::DailyQuestsStartTime)
          .Column("WeeklyQuestsStartTime", &QuestServiceWrapperDao::WeeklyQuestsStartTime)
          .Build();
  return schema;
}

Engine::Task<void> QuestServiceWrapperDao::UpdateStartTime(const std::string&, int64_t) {
  return Engine::Tasks::CompletedTask();
}

}  // namespace Mvp
