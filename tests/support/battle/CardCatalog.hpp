#pragma once

#include <map>
#include <memory>
#include <string>

#include "tests/support/cards/EmptyCardService.hpp"

namespace Vantorel::Testing {

// Stands in for the card service in fights: the cards put in `cards`, found by card id. What a
// fight never asks of the collection (levels, ownership, credits) answers as for an empty one.
class CardCatalog final : public EmptyCardService {
 public:
  bool TryGetUnitCard(const UnitCardConfig& config, std::shared_ptr<UnitCard>& card) const override {
    const auto found = cards.find(config.ID());
    if (found == cards.end()) return false;
    card = found->second;
    return true;
  }
  bool TryGetCachedUnitCardConfig(const std::string& cardId, std::shared_ptr<UnitCardConfig>& config) const override {
    const auto found = cards.find(cardId);
    if (found == cards.end()) return false;
    config = found->second->CardConfig();
    return true;
  }

  std::map<std::string, std::shared_ptr<UnitCard>> cards;
};

}  // namespace Vantorel::Testing
