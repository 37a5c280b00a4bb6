#pragma once

#include <memory>
#include <vector>

#include "economy/shop/IBuyable.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames::Shop {

// Where the shop's catalogue comes from.
class IBuyablesProvider {
 public:
  virtual ~IBuyablesProvider() = default;
  virtual Engine::Task<std::vector<std::shared_ptr<IBuyable>>> GetBuyables() = 0;
};

}  // namespace BrannicGames::Shop
