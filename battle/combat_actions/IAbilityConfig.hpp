#pragma once

#include <memory>

#include "battle/combat_actions/IAbility.hpp"

namespace Vantorel {

// A designer-authored ability, as a unit card's combat action names it. The content asset that
// implements it builds a new ability for each combat action made from a card.
class IAbilityConfig {
 public:
  virtual ~IAbilityConfig() = default;

  // A new ability with the override as its view metadata, or the config's own when it is null.
  virtual std::shared_ptr<IAbility> GetAbility(std::shared_ptr<System::Metadata::Metadata> viewMetadataOverride) const = 0;
};

}  // namespace Vantorel
