#pragma once

#include <memory>
#include <string>

#include "battle/stage_link/UnitCard.hpp"
#include "battle/stage_link/UnitCardConfig.hpp"

namespace Vantorel {

// The collection's cards, as far as the battle uses them. The card work completes the interface.
class ICardService {
 public:
  virtual ~ICardService() = default;

  // The cached card of a configuration (matched by card id), and whether there is one.
  virtual bool TryGetUnitCard(const UnitCardConfig& config, std::shared_ptr<UnitCard>& card) const = 0;

  // Hands out copies of a card: a card the player does not own yet becomes owned (and stored),
  // and then the amount and placement are not used; otherwise the amount is added to the card's
  // own credit with the placement.
  virtual void GiveCardCredits(const std::string& cardId, int amount, const std::string& placement) = 0;
};

}  // namespace Vantorel
