/*
 * Builds a player's deck from configurations, an enemy deck, a list of ids or one comma-separated
 * text. Text is split into ids, ids are resolved through the card service, and the resulting list
 * is brought to the fixed deck size unless the caller suppresses that. Only configurations are
 * kept; unit cards are looked up again on each request.
 */
#include "battle/cards/CardDeck.hpp"

#include <utility>

#include "app_core/constants/GameConstants.hpp"
#include "app_core/logger/GameLogTags.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/EnemyCardDeckConfig.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/locator/BattleLogger.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

namespace {

constexpr size_t kDeckSize = Constants::GameConstants::Gameplay::PlayerDeckCardQuantity;

void LogDeckRepair(size_t given, const std::string& repair) {
  Core::Units::BattleLogger()->LogError(BrannicGames::GameLogTags::CARDS,
                                        Engine::Format("Trying to create deck with {0} cards. {1}", given, repair));
}

// Without a card service the list comes back empty, and so does the deck made from it.
CardDeck::ConfigList KnownConfigs(const std::vector<std::string>& ids) {
  CardDeck::ConfigList configs;
  if (auto service = ServiceLocator::GameServices::GetService<ICardService>()) {
    service->TryGetCachedUnitCardConfigList(ids, configs);
  }
  return configs;
}

}  // namespace

// With suppression the list is kept at whatever length it has, so such a deck may be shorter or
// longer than kDeckSize.
CardDeck::CardDeck(ConfigList cardConfigs, bool suppressDeckAutoAdjustment)
    : cardConfigs_(suppressDeckAutoAdjustment ? std::move(cardConfigs) : AdjustCardDeck(std::move(cardConfigs))) {}

CardDeck::CardDeck(const EnemyCardDeckConfig& config, bool suppressDeckAutoAdjustment)
    : CardDeck(config.CardConfigs(), suppressDeckAutoAdjustment) {}

CardDeck::CardDeck(const std::string& deckAsString) : CardDeck(ParseCsvDeckString(deckAsString)) {}

// Unknown ids leave before the adjustment, so later cards move up: three ids with the middle one
// unknown give the first card once and the third four times.
CardDeck::CardDeck(const std::vector<std::string>& deckAsStringList)
    : cardConfigs_(AdjustCardDeck(KnownConfigs(deckAsStringList))) {}

std::vector<std::shared_ptr<UnitCard>> CardDeck::Cards() const {
  std::vector<std::shared_ptr<UnitCard>> cards;
  if (auto service = ServiceLocator::GameServices::GetService<ICardService>()) service->TryGetUnitCardList(cardConfigs_, cards);
  return cards;
}

std::string CardDeck::ToString() const {
  std::string text;
  for (size_t i = 0; i < cardConfigs_.size(); ++i) {
    if (i > 0) text += ',';
    // A null slot writes no id but keeps its comma, so the positions of the other slots survive.
    if (cardConfigs_[i]) text += cardConfigs_[i]->ID();
  }
  return text;
}

// Yields one field more than the separating commas: "a,,b" gives a, an empty field and b, and a
// trailing comma adds an empty field at the end.
std::vector<std::string> CardDeck::ParseCsvDeckString(const std::string& text) {
  std::vector<std::string> fields;
  size_t at = 0;
  while (true) {
    std::string field;
    if (at < text.size() && text[at] == '"') {
      // A quoted run ends at a quote that is not doubled; the quotes stay part of the field.
      size_t end = at + 1;
      while (end < text.size()) {
        if (text[end] == '"') {
          // A doubled quote is stepped over as a pair; otherwise its first half would end the
          // field.
          if (end + 1 < text.size() && text[end + 1] == '"') {
            end += 2;
            continue;
          }
          break;
        }
        ++end;
      }
      if (end < text.size()) {
        field = text.substr(at, end + 1 - at);
        at = end + 1;
      } else {
        // No closing quote: the run of characters up to the next comma is the field.
        size_t comma = text.find(',', at);
        field = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        at = comma == std::string::npos ? text.size() : comma;
      }
    } else {
      size_t comma = text.find(',', at);
      field = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
      at = comma == std::string::npos ? text.size() : comma;
    }
    fields.push_back(std::move(field));
    // Whatever follows a quoted field before the next comma belongs to no field.
    size_t comma = text.find(',', at);
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return fields;
}

CardDeck::ConfigList CardDeck::AdjustCardDeck(ConfigList cardConfigs) {
  const size_t given = cardConfigs.size();
  if (given == kDeckSize) return cardConfigs;
  if (given > kDeckSize) {
    LogDeckRepair(given, Engine::Format("Getting only first {0} cards.", kDeckSize));
    cardConfigs.resize(kDeckSize);
    return cardConfigs;
  }
  // Must come before the repetition below, since back() on an empty list is undefined.
  if (given == 0) {
    LogDeckRepair(given, "There is no card to fill the deck slots with; the deck stays empty.");
    return cardConfigs;
  }
  LogDeckRepair(given, Engine::Format("Repeating last card {0} times to fulfill missing deck slots.", kDeckSize - given));
  auto last = cardConfigs.back();
  // Cards a, b, c become a, b, c, c, c; the repeated slots share one configuration object.
  cardConfigs.resize(kDeckSize, last);
  return cardConfigs;
}

}  // namespace Vantorel
