/*
 * Loads the labelled buyable assets from the running content database and hands them to the shop
 * as plain IBuyable pointers.
 */
#include "economy/shop/AddressableBuyablesProvider.hpp"

#include <stdexcept>

#include "economy/shop/Buyable.hpp"
#include "economy/shop/Shop.hpp"
#include "platform/content/ContentDatabase.hpp"

namespace BrannicGames::Shop {

Engine::Task<std::vector<std::shared_ptr<IBuyable>>> AddressableBuyablesProvider::GetBuyables() {
  Shop::Log(*logger, "Reading buyables from Buyables Addressable group...");
  Engine::ContentDatabase* content = Engine::ContentDatabase::Current();
  if (!content) throw std::logic_error("No content database is running: buyables need one");
  std::vector<std::shared_ptr<Buyable>> loaded = co_await content->LoadAssetsAsync<Buyable>(BuyablesLabel);
  // Copies the pointers, upcast and in the same order, because the loaded list is still needed for
  // the releases below.
  std::vector<std::shared_ptr<IBuyable>> buyables(loaded.begin(), loaded.end());
  Shop::Log(*logger, "Done.");
  // The shop keeps its own references; the content's load count goes back down.
  if (Engine::ContentDatabase* current = Engine::ContentDatabase::Current()) {
    // The database is looked up again after the await; when none is running any more, the releases
    // are skipped.
    for (const auto& buyable : loaded) current->Release(buyable);
  }
  co_return buyables;
}

}  // namespace BrannicGames::Shop
