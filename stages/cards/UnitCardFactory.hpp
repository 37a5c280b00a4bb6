#pragma once

#include <memory>

#include "battle/cards/ICardService.hpp"
#include "battle/cards/UnitCard.hpp"
#include "platform/async/Task.hpp"

namespace Vantorel {

// Makes a collection card over its two stored counters. The rank is loaded first: the level's
// cap is the level cap of the card's current rank, read anew whenever it is needed.
class UnitCardFactory {
 public:
  // Fails when the configuration is null or a counter cannot be loaded.
  static Engine::Task<std::shared_ptr<UnitCard>> Create(std::shared_ptr<UnitCardConfig> unitCardConfig,
                                                        std::weak_ptr<ICardService> cardService);
};

}  // namespace Vantorel
