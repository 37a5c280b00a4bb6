#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "battle/cards/CardDeck.hpp"
#include "battle/cards/CardLevelConfig.hpp"
#include "battle/cards/CardNotificationAvailability.hpp"
#include "battle/cards/CardRankConfig.hpp"
#include "battle/cards/Rarities.hpp"
#include "battle/cards/RoomProfileEnum.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle/cards/UnitCardConfig.hpp"
#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel {

// Defined by the stages (stages/run/RoomProfileConfig.hpp).
class RoomProfileConfig;

// The card collection for the whole run of the app: every configured card and its unit card,
// which cards the player owns, the current deck, the level and rank tables, and whether each
// card can be levelled or ranked up now.
class ICardService {
 public:
  using ConfigList = std::vector<std::shared_ptr<UnitCardConfig>>;
  using CardList = std::vector<std::shared_ptr<UnitCard>>;

  // The prefix of the credits that hold card copies.
  static constexpr const char* UnitCardCreditPrefix = "UnitCard_";

  virtual ~ICardService() = default;

  // Reads the tables, loads every card, the deck and the ownership, and builds the summary.
  virtual Engine::Task<void> Setup() = 0;
  // The cached card of a configuration (matched by card id), and whether there is one.
  virtual bool TryGetUnitCard(const UnitCardConfig& config, std::shared_ptr<UnitCard>& card) const = 0;
  // The card of every configuration in order into a new list; unknown ones are left out with a
  // warning. Returns how many were put in.
  virtual int TryGetUnitCardList(const ConfigList& cardConfigs, CardList& unitCards) const = 0;
  virtual bool TryGetCachedUnitCardConfig(const std::string& cardId, std::shared_ptr<UnitCardConfig>& config) const = 0;
  // As TryGetUnitCardList, for ids.
  virtual int TryGetCachedUnitCardConfigList(const std::vector<std::string>& cardIds, ConfigList& configs) const = 0;
  virtual CardLevelConfig GetLevelConfig(DataStructures::MultiBaseInt level) const = 0;
  // A non-Common card needs the copies a Common card needs one rank lower (rank 0: rank 0's).
  virtual CardRankConfig GetRankConfig(Rarities rarity, DataStructures::MultiBaseInt rank) const = 0;
  // In the order the configurations arrived.
  virtual ConfigList GetAllCachedCardConfigs() const = 0;
  // In the order the cards were made.
  virtual CardList GetAllCachedUnitCards() const = 0;
  virtual const CardDeck& GetCurrentDeck() const = 0;
  // With persistDeck, also starts storing it as the selected deck.
  virtual void SetCurrentDeck(CardDeck deck, bool persistDeck) = 0;
  // The deck's cards in a random order, repeated to fill `cardsToDraw`; none from an empty deck.
  virtual CardList DrawCardsFromDeck(int cardsToDraw) = 0;
  // The room profile for an enemy deck of that size (at most 5) and profile, loaded by its
  // address; the last one loaded is kept for the same pair. A failed load fails the task.
  virtual Engine::Task<std::shared_ptr<RoomProfileConfig>> GetRoomProfile(int deckSize, RoomProfileEnum profileId) = 0;
  virtual bool IsCardOwned(const std::string& cardId) const = 0;
  // True once for a card gained during this run of the app; never for one owned at start-up.
  virtual bool IsCardRecentlyOwned(const std::string& cardId) = 0;
  // Hands out copies of a card: a card the player does not own yet becomes owned (and stored),
  // and then the amount and placement are not used; otherwise the amount is added to the card's
  // own credit with the placement.
  virtual void GiveCardCredits(const std::string& cardId, int amount, const std::string& placement) = 0;
  virtual void AddNewCard(const std::string& cardId) = 0;
  virtual void AddNewCards(const std::vector<std::string>& cardIds) = 0;
  // Raised after the summary was rebuilt: with the card id, or empty for a soft-currency change.
  virtual Engine::Event<const std::string&>& OnNotificationCreditChanged() = 0;
  virtual bool TryGetCardProgressionNotification(const std::string& cardId,
                                                 CardNotificationAvailability& availability) const = 0;
  virtual bool GetAnyProgressionNotification() const = 0;

  // "UnitCard_" + the id as it is ("006" gives UnitCard_006).
  static std::string GetUnitCardCreditId(const std::string& cardId);
  // "UnitCard_" + the number with at least three digits (6 gives UnitCard_006).
  static std::string GetUnitCardCreditId(int cardId);
  // The digits after the first "UnitCard_" in the name (possibly none), or false.
  static bool TryGetCardId(const std::string& creditName, std::string& cardId);
  // The copies held: the card credit's balance, 0 when never stored or without credits.
  static double GetUnitCardCreditAmount(const std::string& cardId);
  static double GetUnitCardCreditAmount(int cardId);
};

}  // namespace Vantorel
