#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persistence/IdIndexedDao.hpp"
#include "persistence/database/TableSchema.hpp"
#include "platform/async/Task.hpp"

namespace Vantorel::Persistence {

// One row per stored deck: whether it is the selected one and its card ids joined by commas.
// The operations use the game's database from the service locator.
struct PlayerDeckDao : IdIndexedDao<std::int32_t> {
  bool IsSelected = false;
  std::string Deck;

  PlayerDeckDao() = default;
  PlayerDeckDao(bool isSelected, std::string csvDeck) : IsSelected(isSelected), Deck(std::move(csvDeck)) {}

  static const BrannicGames::Database::TableSchema& Schema();

  // Saves the deck's text form (its ToString()) under deckId; started and not awaited.
  template <class CardDeck>
    requires requires(const CardDeck& deck) {
      { deck.ToString() } -> std::convertible_to<std::string>;
    }
  static void SaveDeck(const CardDeck& deck, bool isSelected, int deckId) {
    SaveDeck(deckId, isSelected, std::string(deck.ToString())).Forget();
  }
  static Engine::Task<void> SaveDeck(PlayerDeckDao deck);
  // Reads the row of deckId (or starts a new record with that id), sets it and saves it.
  static Engine::Task<void> SaveDeck(int deckId, bool isSelected, std::string deckAsString);
  Engine::Task<void> SaveDeck() const;

  // The first selected deck, or none.
  static Engine::Task<std::optional<PlayerDeckDao>> GetSelectedDeck();
  static Engine::Task<std::vector<PlayerDeckDao>> GetUnselectedDecks();

  // The flag is bound as the statement's one argument.
  static std::string QueryGetSelectedDeck(bool isSelected);
};

}  // namespace Vantorel::Persistence
