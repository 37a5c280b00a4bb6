/*
 * Answers card queries with fixed empty or neutral values, and holds only a deck and an event as
 * state. The two list lookups are built on the virtual single lookups, so a derived class that
 * overrides just a single lookup gets a matching list lookup with it. Setup completes at once and
 * changes nothing, so no call depends on it having run.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/cards/ICardService.hpp"

namespace Vantorel::Testing {

// A card service over an empty collection: no card is found or owned, nothing is drawn, every
// table entry is free and neutral. Stand-ins derive from it and answer what their tests use.
class EmptyCardService : public ICardService {
 public:
  Engine::Task<void> Setup() override { return Engine::Tasks::CompletedTask(); }
  bool TryGetUnitCard(const UnitCardConfig&, std::shared_ptr<UnitCard>&) const override { return false; }
  // The result holds only the cards found, so its positions need not match those of configs: of
  // three entries, one null and one not found, it returns 1 and the found card sits at index 0.
  int TryGetUnitCardList(const ConfigList& configs, CardList& unitCards) const override {
    unitCards.clear();
    for (const auto& config : configs) {
      std::shared_ptr<UnitCard> card;
      // The null test must come first, as the lookup takes a reference.
      if (config && TryGetUnitCard(*config, card)) unitCards.push_back(card);
    }
    return static_cast<int>(unitCards.size());
  }
  bool TryGetCachedUnitCardConfig(const std::string&, std::shared_ptr<UnitCardConfig>&) const override { return false; }
  int TryGetCachedUnitCardConfigList(const std::vector<std::string>& cardIds, ConfigList& configs) const override {
    configs.clear();
    for (const auto& id : cardIds) {
      std::shared_ptr<UnitCardConfig> config;
      // An unknown id is skipped without a gap, while an id listed twice is looked up and added
      // twice.
      if (TryGetCachedUnitCardConfig(id, config)) configs.push_back(config);
    }
    return static_cast<int>(configs.size());
  }
  CardLevelConfig GetLevelConfig(DataStructures::MultiBaseInt) const override { return CardLevelConfig{0, 1.0f}; }
  CardRankConfig GetRankConfig(Rarities, DataStructures::MultiBaseInt) const override {
    return CardRankConfig(0, 0, 0.0f, 0.0f);
  }
  ConfigList GetAllCachedCardConfigs() const override { return {}; }
  CardList GetAllCachedUnitCards() const override { return {}; }
  // Hands out the member itself, so a reference kept by the caller shows the deck set later.
  const CardDeck& GetCurrentDeck() const override { return deck; }
  // The flag is ignored: the deck is replaced in memory either way.
  void SetCurrentDeck(CardDeck newDeck, bool) override { deck = std::move(newDeck); }
  CardList DrawCardsFromDeck(int) override { return {}; }
  // No profile: the caller's room gets its enemies from test placements.
  Engine::Task<std::shared_ptr<RoomProfileConfig>> GetRoomProfile(int, RoomProfileEnum) override { co_return nullptr; }
  bool IsCardOwned(const std::string&) const override { return false; }
  bool IsCardRecentlyOwned(const std::string&) override { return false; }
  void GiveCardCredits(const std::string&, int, const std::string&) override {}
  void AddNewCard(const std::string&) override {}
  void AddNewCards(const std::vector<std::string>&) override {}
  // Nothing in this class raises the event; it is a public member, so a test can raise it itself.
  Engine::Event<const std::string&>& OnNotificationCreditChanged() override { return notificationChanged; }
  bool TryGetCardProgressionNotification(const std::string&, CardNotificationAvailability&) const override {
    return false;
  }
  bool GetAnyProgressionNotification() const override { return false; }

  CardDeck deck;
  Engine::Event<const std::string&> notificationChanged;
};

}  // namespace Vantorel::Testing
