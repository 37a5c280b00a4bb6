/*
 * Maps the deck record to its table and reads and writes rows through GameDatabase(). The SaveDeck
 * overloads here all end in the one that takes separate values, which reads the row before it
 * writes. Both selection queries share one statement text and differ only in the flag bound to it.
 */
#include "persistence/PlayerDeckDao.hpp"

#include "persistence/GameDatabase.hpp"

namespace Vantorel::Persistence {

const BrannicGames::Database::TableSchema& PlayerDeckDao::Schema() {
  static const BrannicGames::Database::TableSchema schema = [] {
    BrannicGames::Database::SchemaBuilder<PlayerDeckDao> builder("PlayerDeckDao");
    builder.Column("IsSelected", &PlayerDeckDao::IsSelected).Column("Deck", &PlayerDeckDao::Deck);
    return AddBaseColumns(builder).Build();
  }();
  return schema;
}

// The text is the same for either argument; the caller binds true or false to the placeholder.
std::string PlayerDeckDao::QueryGetSelectedDeck(bool) { return "SELECT * FROM PlayerDeckDao WHERE IsSelected = ?"; }

Engine::Task<void> PlayerDeckDao::SaveDeck(PlayerDeckDao deck) {
  return SaveDeck(deck.Id, deck.IsSelected, std::move(deck.Deck));
}

Engine::Task<void> PlayerDeckDao::SaveDeck() const { return SaveDeck(*this); }

// The text is taken by value, so the coroutine still owns it after each await, even when the
// caller has dropped the task.
Engine::Task<void> PlayerDeckDao::SaveDeck(int deckId, bool isSelected, std::string deckAsString) {
  auto database = GameDatabase();
  auto read = database->ReadQuery<PlayerDeckDao>("SELECT * FROM PlayerDeckDao WHERE Id = ?", "{0}", {deckId});
  auto rows = co_await read;
  PlayerDeckDao record;
  // Without a stored row the record starts from its defaults: saving deck 7 into an empty table
  // inserts a new record with Id 7.
  if (rows.empty()) {
    record.Id = deckId;
  } else {
    record = std::move(rows.front());
  }
  record.IsSelected = isSelected;
  record.Deck = std::move(deckAsString);
  auto write = database->InsertData(record);
  co_await write;
}

Engine::Task<std::optional<PlayerDeckDao>> PlayerDeckDao::GetSelectedDeck() {
  auto database = GameDatabase();
  auto read = database->ReadQuery<PlayerDeckDao>(QueryGetSelectedDeck(true), "{0}", {true});
  auto rows = co_await read;
  if (rows.empty()) co_return std::nullopt;
  co_return std::optional<PlayerDeckDao>(std::move(rows.front()));
}

Engine::Task<std::vector<PlayerDeckDao>> PlayerDeckDao::GetUnselectedDecks() {
  return GameDatabase()->ReadQuery<PlayerDeckDao>(QueryGetSelectedDeck(false), "{0}", {false});
}

}  // namespace Vantorel::Persistence
