#pragma once

#include <memory>

#include "battle/stage_link/UnitCard.hpp"
#include "battle/stage_link/UnitCardConfig.hpp"

namespace Vantorel {

// The collection's cards, as far as the battle uses them. The card work completes the interface.
class ICardService {
 public:
  virtual ~ICardService() = default;

  // The cached card of a configuration (matched by card id), and whether there is one.
  virtual bool TryGetUnitCard(const UnitCardConfig& config, std::shared_ptr<UnitCard>& card) const = 0;
};

}  // namespace Vantorel
