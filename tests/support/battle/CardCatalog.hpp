#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/stage_link/ICardService.hpp"

namespace Vantorel::Testing {

// Stands in for the card service: the cards put in `cards`, found by card id.
class CardCatalog final : public ICardService {
 public:
  bool TryGetUnitCard(const UnitCardConfig& config, std::shared_ptr<UnitCard>& card) const override {
    const auto found = cards.find(config.ID());
    if (found == cards.end()) return false;
    card = found->second;
    return true;
  }
  // The battle never hands out cards.
  void GiveCardCredits(const std::string&, int, const std::string&) override {}

  std::map<std::string, std::shared_ptr<UnitCard>> cards;
};

}  // namespace Vantorel::Testing
