#pragma once

#include <string>

#include "economy/shop/IBuyable.hpp"

namespace Vantorel {

// A reward: a buyable whose strategy grants its credits, with the placement its credit changes
// carry.
class IReward : public virtual BrannicGames::Shop::IBuyable {
 public:
  virtual const std::string& Placement() const = 0;
};

}  // namespace Vantorel
