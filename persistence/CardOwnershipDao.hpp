#pragma once

#include <string>
#include <utility>
#include <vector>

#include "persistence/IdIndexedDao.hpp"
#include "persistence/database/TableSchema.hpp"
#include "platform/async/Task.hpp"

namespace Vantorel::Persistence {

// One row per unit card the player owns; Id is the card id. The operations use the game's
// database from the service locator.
struct CardOwnershipDao : IdIndexedDao<std::string> {
  CardOwnershipDao() = default;
  explicit CardOwnershipDao(std::string cardId) { Id = std::move(cardId); }

  static const BrannicGames::Database::TableSchema& Schema();

  static Engine::Task<bool> IsCardOwned(std::string cardId);
  // Whether a row has that id, and the first such row.
  static Engine::Task<std::pair<bool, CardOwnershipDao>> GetCardIdOwnership(std::string cardId);
  static Engine::Task<std::vector<CardOwnershipDao>> GetAllCardOwnership();
  static Engine::Task<void> AddNewCardOwnership(std::string cardId);
  // Inserts one row per id, in order, as one write; returns at once.
  static void AddNewCardsOwnership(const std::vector<std::string>& cardIds);
  static Engine::Task<void> DropTable();

  // The card id is bound as the statement's one argument, never pasted into the text.
  static std::string QueryGetCardId(const std::string& cardId);
  static std::string QueryGetAllCardOwnership();
};

}  // namespace Vantorel::Persistence
