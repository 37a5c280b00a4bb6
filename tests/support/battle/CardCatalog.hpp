#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/stage_link/ICardService.hpp"

namespace Vantorel::Testing {

// Stands in for the card service in fights: the cards put in `cards`, found by card id. What a
// fight never asks of the collection (levels, ownership, credits) answers as for an empty one.
class CardCatalog final : public ICardService {
 public:
  Engine::Task<void> Setup() override { return Engine::Tasks::CompletedTask(); }
  bool TryGetUnitCard(const UnitCardConfig& config, std::shared_ptr<UnitCard>& card) const override {
    const auto found = cards.find(config.ID());
    if (found == cards.end()) return false;
    card = found->second;
    return true;
  }
  int TryGetUnitCardList(const ConfigList& configs, CardList& unitCards) const override {
    unitCards.clear();
    for (const auto& config : configs) {
      std::shared_ptr<UnitCard> card;
      if (config && TryGetUnitCard(*config, card)) unitCards.push_back(card);
    }
    return static_cast<int>(unitCards.size());
  }
  bool TryGetCachedUnitCardConfig(const std::string& cardId, std::shared_ptr<UnitCardConfig>& config) const override {
    const auto found = cards.find(cardId);
    if (found == cards.end()) return false;
    config = found->second->CardConfig();
    return true;
  }
  int TryGetCachedUnitCardConfigList(const std::vector<std::string>& cardIds, ConfigList& configs) const override {
    configs.clear();
    for (const auto& id : cardIds) {
      std::shared_ptr<UnitCardConfig> config;
      if (TryGetCachedUnitCardConfig(id, config)) configs.push_back(config);
    }
    return static_cast<int>(configs.size());
  }
  CardLevelConfig GetLevelConfig(DataStructures::MultiBaseInt) const override { return CardLevelConfig{0, 1.0f}; }
  CardRankConfig GetRankConfig(Rarities, DataStructures::MultiBaseInt) const override {
    return CardRankConfig(0, 0, 0.0f, 0.0f);
  }
  ConfigList GetAllCachedCardConfigs() const override {
    ConfigList configs;
    for (const auto& [id, card] : cards) configs.push_back(card->CardConfig());
    return configs;
  }
  CardList GetAllCachedUnitCards() const override {
    CardList all;
    for (const auto& [id, card] : cards) all.push_back(card);
    return all;
  }
  const CardDeck& GetCurrentDeck() const override { return deck; }
  void SetCurrentDeck(CardDeck newDeck, bool) override { deck = std::move(newDeck); }
  CardList DrawCardsFromDeck(int) override { return {}; }
  bool IsCardOwned(const std::string&) const override { return false; }
  bool IsCardRecentlyOwned(const std::string&) override { return false; }
  void GiveCardCredits(const std::string&, double, const std::string&) override {}
  void AddNewCard(const std::string&) override {}
  void AddNewCards(const std::vector<std::string>&) override {}
  Engine::Event<const std::string&>& OnNotificationCreditChanged() override { return notificationChanged; }
  bool TryGetCardProgressionNotification(const std::string&, CardNotificationAvailability&) const override {
    return false;
  }
  bool GetAnyProgressionNotification() const override { return false; }

  std::map<std::string, std::shared_ptr<UnitCard>> cards;
  CardDeck deck;
  Engine::Event<const std::string&> notificationChanged;
};

}  // namespace Vantorel::Testing
