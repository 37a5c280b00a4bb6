#pragma once

#include <memory>

#include "app_core/logger/ILogger.hpp"
#include "economy/shop/IBuyablesProvider.hpp"

namespace BrannicGames::Shop {

// Every buyable asset of the content with the label "Buyables", in address order.
class AddressableBuyablesProvider : public IBuyablesProvider {
 public:
  static constexpr const char* BuyablesLabel = "Buyables";

  explicit AddressableBuyablesProvider(std::shared_ptr<ILogger> logger) : logger(std::move(logger)) {}

  // Fails when the content holds no buyable with the label or one of them does not load.
  Engine::Task<std::vector<std::shared_ptr<IBuyable>>> GetBuyables() override;

 private:
  std::shared_ptr<ILogger> logger;
};

}  // namespace BrannicGames::Shop
