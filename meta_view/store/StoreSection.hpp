#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/shop/IBuyable.hpp"

namespace Vantorel::View::Store {

// One titled section of the credit store and the buyables it lists, in order.
struct StoreSection {
  std::string Name;
  std::vector<std::shared_ptr<BrannicGames::Shop::ICreditBuyable>> Buyables;
};

}  // namespace Vantorel::View::Store
