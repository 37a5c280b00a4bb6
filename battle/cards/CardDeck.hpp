#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/cards/UnitCardConfig.hpp"

namespace Vantorel {

class EnemyCardDeckConfig;
class UnitCard;

// The player's deck: five card configurations in slot order (the same card may fill several
// slots). Every way of building one forces it to five slots, logging the repair, unless the
// caller asks for no adjustment. Stored as the slots' ids joined by commas.
class CardDeck {
 public:
  using ConfigList = std::vector<std::shared_ptr<UnitCardConfig>>;

  CardDeck() = default;
  CardDeck(ConfigList cardConfigs, bool suppressDeckAutoAdjustment);
  CardDeck(const EnemyCardDeckConfig& config, bool suppressDeckAutoAdjustment);
  // ParseCsvDeckString, then as the list of ids.
  explicit CardDeck(const std::string& deckAsString);
  // Ids the card service does not know drop out (logged there) before the adjustment.
  explicit CardDeck(const std::vector<std::string>& deckAsStringList);

  const ConfigList& CardConfigs() const { return cardConfigs_; }
  // The slots' unit cards from the card service, in slot order (unknown ones left out).
  std::vector<std::shared_ptr<UnitCard>> Cards() const;
  // "006,002,003,004,013".
  std::string ToString() const;

  // Splits a comma-separated line into its fields, in order: a double-quoted run (a doubled
  // quote inside stands for one; the field keeps its quotes) or a run of other characters than
  // commas. An empty field is an empty text.
  static std::vector<std::string> ParseCsvDeckString(const std::string& text);
  // Five slots: the first five, or the given ones with the last repeated. An empty list has no
  // card to repeat and stays empty (logged).
  static ConfigList AdjustCardDeck(ConfigList cardConfigs);

 private:
  ConfigList cardConfigs_;
};

}  // namespace Vantorel
