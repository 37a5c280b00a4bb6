#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/cards/EnemyCardDeckConfig.hpp"
#include "battle/cards/ICardCredits.hpp"
#include "battle/cards/ICardService.hpp"
#include "stages/cards/CardProgressionRemoteConfig.hpp"

namespace Vantorel {

// The card collection over the content's card configurations, the player's ownership and deck
// in the database, the level and rank tables of the remote configuration and the credits.
// Created empty; Setup fills it once. Main thread only.
class CardService final : public ICardService, public std::enable_shared_from_this<CardService> {
 public:
  static constexpr const char* InitialDefaultDeck = "006,002,003,004,013";

  // An empty service; nothing is loaded until Setup.
  static Engine::Task<std::shared_ptr<CardService>> Create();
  ~CardService() override;

  Engine::Task<void> Setup() override;
  bool TryGetUnitCard(const UnitCardConfig& config, std::shared_ptr<UnitCard>& card) const override;
  int TryGetUnitCardList(const ConfigList& cardConfigs, CardList& unitCards) const override;
  bool TryGetCachedUnitCardConfig(const std::string& cardId, std::shared_ptr<UnitCardConfig>& config) const override;
  int TryGetCachedUnitCardConfigList(const std::vector<std::string>& cardIds, ConfigList& configs) const override;
  // A level or rank past the end of its table takes the table's last entry (the tables were
  // reported short at set-up).
  CardLevelConfig GetLevelConfig(DataStructures::MultiBaseInt level) const override;
  CardRankConfig GetRankConfig(Rarities rarity, DataStructures::MultiBaseInt rank) const override;
  ConfigList GetAllCachedCardConfigs() const override;
  CardList GetAllCachedUnitCards() const override;
  const CardDeck& GetCurrentDeck() const override { return cachedCurrentDeck_; }
  void SetCurrentDeck(CardDeck deck, bool persistDeck) override;
  CardList DrawCardsFromDeck(int cardsToDraw) override;
  Engine::Task<std::shared_ptr<RoomProfileConfig>> GetRoomProfile(int deckSize, RoomProfileEnum profileId) override;
  bool IsCardOwned(const std::string& cardId) const override { return cardsOwnedHashSet_.contains(cardId); }
  bool IsCardRecentlyOwned(const std::string& cardId) override;
  void GiveCardCredits(const std::string& cardId, int amount, const std::string& placement) override;
  void AddNewCard(const std::string& cardId) override;
  // A card already owned is not added again: its row is written, but a Rare card gains no
  // further free rank.
  void AddNewCards(const std::vector<std::string>& cardIds) override;
  Engine::Event<const std::string&>& OnNotificationCreditChanged() override { return onNotificationCreditChanged_; }
  bool TryGetCardProgressionNotification(const std::string& cardId,
                                         CardNotificationAvailability& availability) const override;
  bool GetAnyProgressionNotification() const override;

  // The card's level or rank; 0 for a configuration without a card.
  DataStructures::MultiBaseInt GetPlayerCardLevel(const UnitCardConfig& config) const;
  DataStructures::MultiBaseInt GetPlayerCardRank(const UnitCardConfig& config) const;
  // Recomputes one card's entry of the summary.
  void UpdateCardProgressionNotification(const std::string& cardId);
  // An enemy deck asset by address, as a deck.
  static Engine::Task<CardDeck> LoadCardDeckViaAddressable(std::string address, bool suppressDeckAutoAdjustment);
  // Starts storing the deck as the selected one without making it current.
  static void SetCardDeckPersistence(const CardDeck& deck);
  // QA: ownership back to the first deck's cards; levels, ranks, credits and the deck stay.
  Engine::Task<void> DEBUG_ResetOwnershipToInitialDeck();

  // The level and rank tables in use.
  const CardProgressionRemoteConfig& CardProgressionRemoteConfigs() const { return cardProgressionRemoteConfigs_; }

 private:
  CardService() = default;

  // The "CardProgression" value of the remote configuration.
  static Engine::Task<CardProgressionRemoteConfig> ReadCardProgression();
  void UseCardProgression(CardProgressionRemoteConfig config);
  Engine::Task<void> LoadCardConfigs();
  Engine::Task<void> CreateAndCacheUnitCard(std::shared_ptr<UnitCardConfig> config);
  Engine::Task<void> LoadCurrentDeck();
  Engine::Task<void> ReadOwnership();
  void RepairCurrentDeck();
  CardNotificationAvailability ComputeNotification(const UnitCard& card) const;
  void CacheCardProgressionNotification();
  void OnCreditChanged(const std::string& creditName);

  CardDeck cachedCurrentDeck_;
  std::map<std::string, std::shared_ptr<UnitCardConfig>> cachedUnitCardConfigs_;
  ConfigList configOrder_;
  std::map<std::string, std::shared_ptr<UnitCard>> cachedUnitCards_;
  CardList cardOrder_;
  std::map<std::string, CardNotificationAvailability> cachedProgressionNotification_;
  std::set<std::string> cardsStartupOwnedHashSet_;
  std::set<std::string> cardsOwnedHashSet_;
  CardProgressionRemoteConfig cardProgressionRemoteConfigs_;
  Engine::Event<const std::string&> onNotificationCreditChanged_;
  // The credits the summary listens to, for unsubscribing from the same ones.
  std::shared_ptr<ICardCredits> subscribedCredits_;
  Engine::Subscription creditSubscription_;
  // The last room profile loaded, with the pair it was loaded for.
  struct CachedRoomProfile {
    int deckSize = 0;
    RoomProfileEnum profileId = RoomProfileEnum::Profile01;
    std::shared_ptr<RoomProfileConfig> profile;
  };
  CachedRoomProfile cachedRoomProfile_;
};

}  // namespace Vantorel
