/*
 * Reads and writes the rows of owned cards through the game's database, fetched anew by each
 * operation. The ownership test runs on the single row lookup, while the other operations hand
 * their work straight to the database.
 */
#include "persistence/CardOwnershipDao.hpp"

#include "persistence/GameDatabase.hpp"

namespace Vantorel::Persistence {

// Built once, at the first call, and then kept for the whole run, so callers may hold its address,
// as DatabaseUpdateData does.
const BrannicGames::Database::TableSchema& CardOwnershipDao::Schema() {
  static const BrannicGames::Database::TableSchema schema = [] {
    BrannicGames::Database::SchemaBuilder<CardOwnershipDao> builder("CardOwnershipDao");
    return AddBaseColumns(builder).Build();
  }();
  return schema;
}

std::string CardOwnershipDao::QueryGetCardId(const std::string&) { return "SELECT * FROM CardOwnershipDao WHERE Id = ?"; }

std::string CardOwnershipDao::QueryGetAllCardOwnership() { return "SELECT * FROM CardOwnershipDao"; }

Engine::Task<bool> CardOwnershipDao::IsCardOwned(std::string cardId) {
  auto found = co_await GetCardIdOwnership(std::move(cardId));
  co_return found.first;
}

Engine::Task<std::pair<bool, CardOwnershipDao>> CardOwnershipDao::GetCardIdOwnership(std::string cardId) {
  // The database handle and the read task are locals, so both stay in the coroutine's frame until
  // the rows arrive.
  auto database = GameDatabase();
  auto read = database->ReadQuery<CardOwnershipDao>(QueryGetCardId(cardId), "{0}", {cardId});
  auto rows = co_await read;
  // With no row the second half is a default record, so callers must test the flag before using
  // it.
  if (rows.empty()) co_return std::pair<bool, CardOwnershipDao>(false, CardOwnershipDao());
  co_return std::pair<bool, CardOwnershipDao>(true, std::move(rows.front()));
}

Engine::Task<std::vector<CardOwnershipDao>> CardOwnershipDao::GetAllCardOwnership() {
  return GameDatabase()->ReadQuery<CardOwnershipDao>(QueryGetAllCardOwnership(), "{0}", {});
}

Engine::Task<void> CardOwnershipDao::AddNewCardOwnership(std::string cardId) {
  return GameDatabase()->InsertData(CardOwnershipDao(std::move(cardId)));
}

// Ids are not checked for duplicates or against rows already stored, and the result of the write
// is not passed on.
void CardOwnershipDao::AddNewCardsOwnership(const std::vector<std::string>& cardIds) {
  std::vector<CardOwnershipDao> records;
  records.reserve(cardIds.size());
  for (const auto& id : cardIds) records.emplace_back(id);
  GameDatabase()->InsertData(records);
}

Engine::Task<void> CardOwnershipDao::DropTable() { return GameDatabase()->ClearTable<CardOwnershipDao>(); }

}  // namespace Vantorel::Persistence
