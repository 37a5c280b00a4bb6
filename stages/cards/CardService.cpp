/*
 * Holds the card collection in memory and answers look-ups from it, with the content, the save,
 * the remote tables and the credits as its sources. Setup fills the caches in a fixed order, and
 * the look-ups read them without loading anything. Changes to ownership and to a persisted deck go
 * to the cache and to the database. A credit change rebuilds the summary of possible level-ups and
 * rank-ups and then notifies the listeners. Coroutines that touch members after a suspension hold
 * a shared pointer to the service, so it outlives them.
 */
#include "stages/cards/CardService.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "app_core/constants/GameConstants.hpp"
#include "app_core/logger/GameLogTags.hpp"
#include "app_core/random_utils/WeightedRandomizer.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardCredits.hpp"
#include "battle/locator/BattleLogger.hpp"
#include "persistence/CardOwnershipDao.hpp"
#include "persistence/PlayerDeckDao.hpp"
#include "platform/async/Async.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "services/remote_config/IRemoteConfig.hpp"
#include "stages/cards/UnitCardFactory.hpp"
#include "stages/run/RoomProfileConfig.hpp"

namespace Vantorel {

namespace {

using ServiceLocator::GameServices;
using Persistence::CardOwnershipDao;
using Persistence::PlayerDeckDao;

constexpr const char* kTag = BrannicGames::GameLogTags::CARDS;
constexpr int kSelectedDeckId = 0;

void WarnUnknownCard(const std::string& id) {
  Core::Units::BattleLogger()->LogWarning(
      kTag, "Card [id:'" + id + "'] could not be found to be cached internally on CardService");
}

std::shared_ptr<ICardCredits> RequireCredits() {
  auto credits = GameServices::GetService<ICardCredits>();
  if (!credits) throw std::logic_error("CardService: the credits are not registered");
  return credits;
}

Engine::ContentDatabase& RequireContent() {
  Engine::ContentDatabase* content = Engine::ContentDatabase::Current();
  if (!content) throw std::logic_error("CardService: there is no content database");
  return *content;
}

// Past the end of a table its last entry; a table without entries has no answer.
template <class T>
const T& ClampedEntry(const std::vector<T>& table, int index, const char* tableName) {
  // The result refers into the table, so it is valid only until the table is changed or replaced.
  // With ten entries, index 12 gives entry 9 and index -1 gives entry 0.
  if (table.empty()) throw std::out_of_range(std::string("CardService: the ") + tableName + " table is empty");
  const int last = static_cast<int>(table.size()) - 1;
  return table[static_cast<size_t>(std::clamp(index, 0, last))];
}

}  // namespace

Engine::Task<std::shared_ptr<CardService>> CardService::Create() {
  // The constructor is private, which rules out std::make_shared. The service must be owned by a
  // shared_ptr from the start, because Setup calls shared_from_this.
  co_return std::shared_ptr<CardService>(new CardService());
}

CardService::~CardService() {
  // The pointer is null when Setup never got as far as subscribing, and then there is nothing to
  // remove.
  if (subscribedCredits_) subscribedCredits_->CreditChangedEvent().Remove(creditSubscription_);
}

Engine::Task<CardProgressionRemoteConfig> CardService::ReadCardProgression() {
  auto remote = GameServices::GetService<BrannicGames::Firebase::IRemoteConfig>();
  if (!remote) throw std::logic_error("CardService: the remote configuration is not registered");
  std::optional<CardProgressionRemoteConfig> config =
      remote->GetValue<CardProgressionRemoteConfig>(CardProgressionRemoteConfig::RemoteConfigKey);
  co_return config ? std::move(*config) : CardProgressionRemoteConfig{};
}

void CardService::UseCardProgression(CardProgressionRemoteConfig config) {
  // Short tables would fail every look-up past their end (screens and the summary alike), so
  // they are reported once here and the look-ups take the last entry instead.
  for (const std::string& problem : config.Problems()) Core::Units::BattleLogger()->LogError(kTag, problem);
  // Without any entry there is no price to charge: nothing can be bought until the tables are
  // mended, and the units keep their base attributes.
  constexpr int32_t kUnaffordable = std::numeric_limits<int32_t>::max();
  if (config.LevelConfigs.empty()) config.LevelConfigs.push_back(CardLevelConfig{kUnaffordable, 1.0f});
  if (config.RankConfigs.empty()) config.RankConfigs.emplace_back(kUnaffordable, 0, 0.0f, 0.0f);
  cardProgressionRemoteConfigs_ = std::move(config);
}

Engine::Task<void> CardService::LoadCardConfigs() {
  auto self = shared_from_this();
  auto load = RequireContent().LoadAssetsAsync<UnitCardConfig>(
      Constants::GameConstants::Cards::UnitCardConfigSOLabelKey, [self](const std::shared_ptr<UnitCardConfig>& config) {
        // emplace does not overwrite, so the first configuration with an id wins. A duplicate
        // returns before configOrder_ is touched, which keeps the map and the ordered list holding
        // the same cards.
        if (!self->cachedUnitCardConfigs_.emplace(config->ID(), config).second) {
          Core::Units::BattleLogger()->LogError(
              kTag, "Two card configurations have the id '" + config->ID() + "'; keeping the first, ignoring " + config->name());
          return;
        }
        self->configOrder_.push_back(config);
      });
  co_await load;
}

Engine::Task<void> CardService::CreateAndCacheUnitCard(std::shared_ptr<UnitCardConfig> config) {
  auto self = shared_from_this();
  // The factory gets a weak pointer: the service owns its cards, and a card owning the service in
  // turn would keep both alive for good.
  auto create = UnitCardFactory::Create(config, std::weak_ptr<ICardService>(self));
  std::shared_ptr<UnitCard> card = co_await create;
  self->cachedUnitCards_[config->ID()] = card;
  // Cards are appended as their creation finishes, so cardOrder_ need not follow configOrder_ when
  // several are created together.
  self->cardOrder_.push_back(std::move(card));
}

// Ends in one of three ways: the stored deck, the initial deck in memory only when no stored card
// is known, or, without a stored row, the initial deck written to the save. Only the last one also
// writes ownership.
Engine::Task<void> CardService::LoadCurrentDeck() {
  auto self = shared_from_this();
  auto read = PlayerDeckDao::GetSelectedDeck();
  std::optional<PlayerDeckDao> row = co_await read;
  if (row) {
    CardDeck stored(CardDeck::ParseCsvDeckString(row->Deck));
    if (!stored.CardConfigs().empty()) {
      self->cachedCurrentDeck_ = std::move(stored);
      co_return;
    }
    // No card of the stored deck exists any more: play with the known cards of the first deck
    // rather than with no deck at all. The stored row is left as it is.
    Core::Units::BattleLogger()->LogError(
        kTag, "The stored deck '" + row->Deck + "' names no known card; using the initial deck " + InitialDefaultDeck);
    self->cachedCurrentDeck_ = CardDeck(std::string(InitialDefaultDeck));
    co_return;
  }
  // First run: the first deck's cards are owned (no rank is forced for them) and it is stored.
  const std::vector<std::string> ids = CardDeck::ParseCsvDeckString(InitialDefaultDeck);
  // This writes only to the save. The in-memory ownership sets are filled by ReadOwnership, which
  // Setup runs next.
  CardOwnershipDao::AddNewCardsOwnership(ids);
  self->cachedCurrentDeck_ = CardDeck(ids);
  PlayerDeckDao::SaveDeck(self->cachedCurrentDeck_, true, kSelectedDeckId);
}

Engine::Task<void> CardService::ReadOwnership() {
  auto self = shared_from_this();
  auto read = CardOwnershipDao::GetAllCardOwnership();
  std::vector<CardOwnershipDao> rows = co_await read;
  for (const auto& row : rows) {
    // Needs the configurations to be loaded already; before that, every row would be taken for an
    // unknown card and left out.
    if (!self->cachedUnitCardConfigs_.contains(row.Id)) {
      Core::Units::BattleLogger()->LogError(kTag, "The save's table CardOwnershipDao, row Id '" + row.Id +
                                                      "': no card has this id; the row is left out");
      continue;
    }
    self->cardsOwnedHashSet_.insert(row.Id);
    // Being in the startup set as well is what makes IsCardRecentlyOwned answer false for cards
    // read from the save.
    self->cardsStartupOwnedHashSet_.insert(row.Id);
  }
}

// The player fights with five distinct cards of their own. A stored deck that is not that (an
// edited or damaged file: one card five times, a card not owned) is repaired as the deck is
// for unknown cards: its distinct owned cards in their slots, then the owned cards it lacks in
// the roster's order, then the first deck's cards. The stored row is left as it is.
void CardService::RepairCurrentDeck() {
  constexpr size_t deckSize = 5;
  if (configOrder_.size() < deckSize) return;  // a roster this small cannot fill five distinct slots
  std::vector<std::string> kept;
  // Accepts a card only while there is room, if it is owned and not yet taken, so calling it in
  // order of preference gives the deck. For the stored deck 006,006,002,003,004 it keeps 006, 002,
  // 003 and 004, and the fifth slot goes to the first owned card of the roster that is not among
  // them.
  auto take = [&](const std::string& id) {
    if (kept.size() < deckSize && IsCardOwned(id) && std::find(kept.begin(), kept.end(), id) == kept.end())
      kept.push_back(id);
  };
  const std::string before = cachedCurrentDeck_.ToString();
  for (const auto& config : cachedCurrentDeck_.CardConfigs())
    if (config) take(config->ID());
  // Both sizes matter: six stored cards can also yield five kept ones, and that deck still has to
  // be cut down to five.
  if (kept.size() == deckSize && cachedCurrentDeck_.CardConfigs().size() == deckSize) return;
  for (const auto& config : configOrder_) take(config->ID());
  if (kept.size() < deckSize) {
    // Fewer than five cards owned: the first deck's cards were the player's from the first
    // run, so they are theirs again.
    std::vector<std::string> regained;
    for (const auto& id : CardDeck::ParseCsvDeckString(InitialDefaultDeck)) {
      // insert(...).second is true only for a card that was not owned, so regained lists just the
      // cards whose ownership has to be written. Ids without a configuration are passed over.
      if (cachedUnitCardConfigs_.contains(id) && cardsOwnedHashSet_.insert(id).second) regained.push_back(id);
    }
    if (!regained.empty()) CardOwnershipDao::AddNewCardsOwnership(regained);
    for (const auto& id : CardDeck::ParseCsvDeckString(InitialDefaultDeck)) take(id);
  }
  cachedCurrentDeck_ = CardDeck(kept);
  Core::Units::BattleLogger()->LogError(kTag, "The save's table PlayerDeckDao, row Id " +
                                                  std::to_string(kSelectedDeckId) + ": the deck '" + before +
                                                  "' is not five distinct owned cards; playing with '" +
                                                  cachedCurrentDeck_.ToString() + "'");
}

// The order of the steps matters. The configurations come before the cards made from them and
// before the ownership check against them. The deck comes before ownership, because a first run
// stores the initial cards there. The repair needs both deck and ownership, and the summary needs
// tables, cards and ownership. The subscription is last, so a credit change cannot start a rebuild
// over half-filled caches.
Engine::Task<void> CardService::Setup() {
  auto self = shared_from_this();
  CardProgressionRemoteConfig tables = co_await ReadCardProgression();
  self->UseCardProgression(std::move(tables));
  co_await self->LoadCardConfigs();
  std::vector<Engine::Task<void>> creations;
  creations.reserve(self->configOrder_.size());
  for (const auto& config : self->configOrder_) creations.push_back(self->CreateAndCacheUnitCard(config));
  // Waits for the whole roster, so the steps below can rely on cachedUnitCards_ being complete.
  co_await Engine::Async::WhenAll(std::move(creations));
  co_await self->LoadCurrentDeck();
  co_await self->ReadOwnership();
  self->RepairCurrentDeck();
  self->CacheCardProgressionNotification();
  self->subscribedCredits_ = RequireCredits();
  self->creditSubscription_ = self->subscribedCredits_->CreditChangedEvent().Add(
      [weak = std::weak_ptr<CardService>(self)](const std::string& credit) {
        if (auto service = weak.lock()) service->OnCreditChanged(credit);
      });
}

// card is written only when the look-up succeeds; on false it keeps the caller's value.
bool CardService::TryGetUnitCard(const UnitCardConfig& config, std::shared_ptr<UnitCard>& card) const {
  auto found = cachedUnitCards_.find(config.ID());
  if (found == cachedUnitCards_.end()) return false;
  card = found->second;
  return true;
}

// Returns how many cards were found. Unknown or null configurations are logged and left out, so
// five configurations with one unknown give 4, and positions in unitCards may no longer match
// those in cardConfigs.
int CardService::TryGetUnitCardList(const ConfigList& cardConfigs, CardList& unitCards) const {
  unitCards.clear();
  for (const auto& config : cardConfigs) {
    std::shared_ptr<UnitCard> card;
    if (config && TryGetUnitCard(*config, card)) {
      unitCards.push_back(std::move(card));
    } else {
      WarnUnknownCard(config ? config->ID() : "");
    }
  }
  return static_cast<int>(unitCards.size());
}

bool CardService::TryGetCachedUnitCardConfig(const std::string& cardId, std::shared_ptr<UnitCardConfig>& config) const {
  auto found = cachedUnitCardConfigs_.find(cardId);
  if (found == cachedUnitCardConfigs_.end()) return false;
  config = found->second;
  return true;
}

// Follows the same rule for ids: the result may be shorter than the request, and each unknown id
// is logged.
int CardService::TryGetCachedUnitCardConfigList(const std::vector<std::string>& cardIds, ConfigList& configs) const {
  configs.clear();
  for (const auto& id : cardIds) {
    std::shared_ptr<UnitCardConfig> config;
    if (TryGetCachedUnitCardConfig(id, config)) {
      configs.push_back(std::move(config));
    } else {
      WarnUnknownCard(id);
    }
  }
  return static_cast<int>(configs.size());
}

CardLevelConfig CardService::GetLevelConfig(DataStructures::MultiBaseInt level) const {
  return ClampedEntry(cardProgressionRemoteConfigs_.LevelConfigs, level.ZeroBasedValue(), "card level");
}

CardRankConfig CardService::GetRankConfig(Rarities rarity, DataStructures::MultiBaseInt rank) const {
  const auto& ranks = cardProgressionRemoteConfigs_.RankConfigs;
  const CardRankConfig& config = ClampedEntry(ranks, rank.ZeroBasedValue(), "card rank");
  if (rarity == Rarities::Common) return config;
  // The copies a non-common card needs to leave rank r are those a common card needs to leave
  // rank r - 1.
  const CardRankConfig& previous = ClampedEntry(ranks, std::max(rank.ZeroBasedValue() - 1, 0), "card rank");
  return CardRankConfig(previous.RankCardsRequired, config.LevelCap, config.BaseStatBonus, config.LevelUpBonus);
}

ICardService::ConfigList CardService::GetAllCachedCardConfigs() const { return configOrder_; }

ICardService::CardList CardService::GetAllCachedUnitCards() const { return cardOrder_; }

void CardService::SetCurrentDeck(CardDeck deck, bool persistDeck) {
  // Saving comes first because the next line moves the deck away.
  if (persistDeck) SetCardDeckPersistence(deck);
  cachedCurrentDeck_ = std::move(deck);
}

void CardService::SetCardDeckPersistence(const CardDeck& deck) { PlayerDeckDao::SaveDeck(deck, true, kSelectedDeckId); }

ICardService::CardList CardService::DrawCardsFromDeck(int cardsToDraw) {
  CardList deckCards;
  // Deck entries without a unit card are dropped before the shuffle, so what is drawn comes only
  // from cards that exist.
  TryGetUnitCardList(cachedCurrentDeck_.CardConfigs(), deckCards);
  // Nothing to draw from: no card at all rather than a division by zero.
  if (deckCards.empty()) return {};
  return RandomUtils::WeightedRandomizer::TakeRepeated(RandomUtils::WeightedRandomizer::Shuffle(deckCards), cardsToDraw);
}

bool CardService::IsCardRecentlyOwned(const std::string& cardId) {
  if (!IsCardOwned(cardId)) return false;
  // Asking also marks the card as seen: for a card gained since start-up the first call returns
  // true and later calls return false. A caller that only wants to peek would use up the answer.
  return cardsStartupOwnedHashSet_.insert(cardId).second;
}

void CardService::GiveCardCredits(const std::string& cardId, int amount, const std::string& placement) {
  // A card the player does not own yet is given as the card itself. In that case amount and
  // placement go unused, so a gift of 10 credits for a new card adds the card and no credits.
  if (!IsCardOwned(cardId)) {
    AddNewCard(cardId);
    return;
  }
  RequireCredits()->AddCredits(GetUnitCardCreditId(cardId), amount, placement);
}

void CardService::AddNewCard(const std::string& cardId) { AddNewCards({cardId}); }

void CardService::AddNewCards(const std::vector<std::string>& cardIds) {
  for (const auto& id : cardIds) {
    // The insert both tests and records ownership, so an id listed twice in one call is handled
    // once and a Rare card gets its free rank a single time.
    if (!cardsOwnedHashSet_.insert(id).second) continue;
    auto card = cachedUnitCards_.find(id);
    if (card != cachedUnitCards_.end() && card->second->Rarity() == Rarities::Rare) card->second->ForceIncreaseRank();
  }
  CardOwnershipDao::AddNewCardsOwnership(cardIds);
}

bool CardService::TryGetCardProgressionNotification(const std::string& cardId,
                                                    CardNotificationAvailability& availability) const {
  // False means the card has no entry in the summary. A card that is known but not owned does have
  // one, with the default availability, and gives true.
  auto found = cachedProgressionNotification_.find(cardId);
  if (found == cachedProgressionNotification_.end()) return false;
  availability = found->second;
  return true;
}

bool CardService::GetAnyProgressionNotification() const {
  return std::any_of(cachedProgressionNotification_.begin(), cachedProgressionNotification_.end(), [](const auto& entry) {
    return entry.second.IsRankUpAvailable || entry.second.IsLevelUpAvailable;
  });
}

// Level 0 is also the answer when no unit card exists, so the result alone does not tell an
// unknown card from one at the first level. GetPlayerCardRank behaves alike.
DataStructures::MultiBaseInt CardService::GetPlayerCardLevel(const UnitCardConfig& config) const {
  std::shared_ptr<UnitCard> card;
  return TryGetUnitCard(config, card) ? card->PlayerCardLevel() : DataStructures::MultiBaseInt(0);
}

DataStructures::MultiBaseInt CardService::GetPlayerCardRank(const UnitCardConfig& config) const {
  std::shared_ptr<UnitCard> card;
  return TryGetUnitCard(config, card) ? card->PlayerCardRank() : DataStructures::MultiBaseInt(0);
}

CardNotificationAvailability CardService::ComputeNotification(const UnitCard& card) const {
  auto credits = RequireCredits();
  CardNotificationAvailability availability;
  // The price belongs to the level the card has now, and having exactly the price is enough: 50
  // credits cover a cost of 50. The credits and the table are consulted only if the card itself
  // allows the step. Rank-ups are judged the same way, but against the card's own credit instead
  // of the shared one.
  availability.IsLevelUpAvailable =
      card.CanIncreaseLevel() == IncreaseStatus::Successful &&
      credits->GetCreditValue(UnitCard::LevelUpCostCreditName) >= GetLevelConfig(card.PlayerCardLevel()).UpgradeSCCost;
  availability.IsRankUpAvailable = card.CanIncreaseRank() == IncreaseStatus::Successful &&
                                   GetUnitCardCreditAmount(card.CardConfig()->ID()) >=
                                       GetRankConfig(card.Rarity(), card.PlayerCardRank()).RankCardsRequired;
  return availability;
}

void CardService::CacheCardProgressionNotification() {
  // Rebuilt from nothing, so the summary has exactly one entry per unit card, including cards not
  // owned. UpdateCardProgressionNotification relies on this, as it changes existing entries and
  // adds none.
  cachedProgressionNotification_.clear();
  for (const auto& [id, card] : cachedUnitCards_) {
    cachedProgressionNotification_[id] = IsCardOwned(id) ? ComputeNotification(*card) : CardNotificationAvailability{};
  }
}

void CardService::UpdateCardProgressionNotification(const std::string& cardId) {
  auto card = cachedUnitCards_.find(cardId);
  auto entry = cachedProgressionNotification_.find(cardId);
  if (card == cachedUnitCards_.end() || entry == cachedProgressionNotification_.end()) return;
  CardNotificationAvailability now = ComputeNotification(*card->second);
  if (!CardNotificationAvailability::Comparer{}(now, entry->second)) entry->second = now;
}

// The level-up credit is shared by the whole collection, so listeners receive an empty id for it;
// a card's own credit gives that card's id. Other credits are ignored.
void CardService::OnCreditChanged(const std::string& creditName) {
  std::string cardId;
  if (creditName == UnitCard::LevelUpCostCreditName) {
    cardId.clear();
  } else if (!TryGetCardId(creditName, cardId)) {
    return;
  }
  // The rebuild comes before the event, so listeners that query the summary from their handler see
  // the new state.
  CacheCardProgressionNotification();
  onNotificationCreditChanged_.Invoke(cardId);
}

// The address is taken by value so that it stays alive in the coroutine's frame while the asset
// loads.
Engine::Task<CardDeck> CardService::LoadCardDeckViaAddressable(std::string address, bool suppressDeckAutoAdjustment) {
  auto load = RequireContent().LoadAssetAsync<EnemyCardDeckConfig>(address);
  std::shared_ptr<EnemyCardDeckConfig> config = co_await load;
  co_return CardDeck(*config, suppressDeckAutoAdjustment);
}

Engine::Task<std::shared_ptr<RoomProfileConfig>> CardService::GetRoomProfile(int deckSize, RoomProfileEnum profileId) {
  auto self = shared_from_this();
  const CachedRoomProfile& cached = self->cachedRoomProfile_;
  // Only one profile is remembered, and both the deck size and the profile id must match. Asking
  // for one pair, then another, then the first again loads three times. The reference into the
  // member stays valid because self holds the service.
  if (cached.profile && cached.deckSize == deckSize && cached.profileId == profileId) co_return cached.profile;
  auto load = RequireContent().LoadAssetAsync<RoomProfileConfig>(RoomProfileAddress(deckSize, profileId));
  std::shared_ptr<RoomProfileConfig> profile = co_await load;
  self->cachedRoomProfile_ = CachedRoomProfile{deckSize, profileId, profile};
  co_return profile;
}

Engine::Task<void> CardService::DEBUG_ResetOwnershipToInitialDeck() {
  auto self = shared_from_this();
  // Both sets are emptied first because ReadOwnership only ever inserts.
  self->cardsOwnedHashSet_.clear();
  self->cardsStartupOwnedHashSet_.clear();
  // The drop has to finish before the new rows are added, or it could take them along. After the
  // read the initial cards are in the startup set too, so they do not count as recently owned.
  co_await CardOwnershipDao::DropTable();
  CardOwnershipDao::AddNewCardsOwnership(CardDeck::ParseCsvDeckString(InitialDefaultDeck));
  co_await self->ReadOwnership();
}

}  // namespace Vantorel
