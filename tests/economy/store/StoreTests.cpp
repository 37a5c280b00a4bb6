/*
 * Checks that the store sells each product once, remembers ownership by id across restarts, and
 * lists only owned products that are still offered. A buy passes the ownership and inventory
 * checks before the payment strategy is asked, so the ids recorded by the purse show how far an
 * attempt got. Tests restart by releasing the store, restarting the bed and calling Start() again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/store/Store.hpp"
#include "platform/log/Log.hpp"
#include "tests/economy/support/EconomyTestBed.hpp"

using Vantorel::Testing::Economy::EconomyTestBed;
using Store::IStoreProduct;
using Store::StoreCredit;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Product : public IStoreProduct {
 public:
  explicit Product(std::string id, int32_t price = 10) : id_(std::move(id)), price_(price) {}
  const std::string& Id() const override { return id_; }
  int32_t Price() const override { return price_; }
  StoreCredit PriceCredit() const override { return StoreCredit::HardCurrency; }

 private:
  std::string id_;
  int32_t price_;
};

// The list is public so that a test can change the offer between two starts; each request gets a
// copy of it as it is at that moment.
class Inventory : public Store::IStoreProductProvider {
 public:
  std::vector<std::shared_ptr<IStoreProduct>> products;
  Engine::Task<std::vector<std::shared_ptr<IStoreProduct>>> GetStoreProducts() override {
    return Engine::Tasks::FromResult(products);
  }
};

// Pays from a purse of its own and counts what it was asked.
class Purse : public Store::IStorePurchaseStrategy {
 public:
  // Enough for one product at the default price of 10, but not for two.
  int32_t coins = 15;
  std::vector<std::string> asked;
  bool TryPurchase(const IStoreProduct& product) override {
    // Noted before the price is checked, so refused payments are listed as well. CanPurchase()
    // notes nothing.
    asked.push_back(product.Id());
    if (product.Price() > coins) return false;
    coins -= product.Price();
    return true;
  }
  bool CanPurchase(const IStoreProduct& product) override { return product.Price() <= coins; }
};

struct StoreTest : ::testing::Test {
  void SetUp() override {
    // Filled here and not in Start(), so a changed offer survives a restart within the test.
    inventory->products = {std::make_shared<Product>("skin_a"), std::make_shared<Product>("skin_b"),
                           std::make_shared<Product>("skin_c", 100)};
    Start();
  }
  void Start() {
    // Each start brings a full purse and an empty list of requests.
    purse = std::make_shared<Purse>();
    // Create() returns a more general pointer; the tests need the concrete store.
    store = std::dynamic_pointer_cast<Store::Store>(
        bed.Await(Store::Store::Create(inventory, bed.Provider(), purse, bed.Logger())));
  }
  std::vector<std::string> Bought() const {
    std::vector<std::string> ids;
    for (const auto& product : store->GetBoughtProducts()) ids.push_back(product->Id());
    return ids;
  }

  EconomyTestBed bed;
  std::shared_ptr<Inventory> inventory = std::make_shared<Inventory>();
  std::shared_ptr<Purse> purse;
  std::shared_ptr<Store::Store> store;
};

}  // namespace

TEST_F(StoreTest, AProductIsBoughtOnceAndStaysOwnedAfterARestart) {
  Engine::ScopedLogCapture log;
  EXPECT_TRUE(store->TryBuyProduct(Product("skin_b")));  // another object with an offered id
  // The 5 coins left could not pay for it either, but the recorded ids show that ownership decided
  // it.
  EXPECT_FALSE(store->TryBuyProduct(Product("skin_b")));
  EXPECT_THAT(purse->asked, ElementsAre("skin_b"));  // the second buy never reached the strategy
  EXPECT_EQ(purse->coins, 5);
  EXPECT_THAT(log->Messages(Engine::LogType::Warning),
              ElementsAre("[Store]Trying to buy Product (skin_b), but it's already owned."));

  store.reset();
  bed.Restart();
  Start();
  EXPECT_TRUE(store->IsProductBought(Product("skin_b")));
  EXPECT_FALSE(store->IsProductBought(Product("skin_a")));
  EXPECT_THAT(Bought(), ElementsAre("skin_b"));
  EXPECT_FALSE(store->TryBuyProduct(Product("skin_b")));
  EXPECT_THAT(purse->asked, IsEmpty());
}

TEST_F(StoreTest, AProductNotOfferedOrNotPaidForIsNotOwned) {
  Engine::ScopedLogCapture log;
  EXPECT_FALSE(store->TryBuyProduct(Product("unknown")));
  EXPECT_THAT(log->Messages(Engine::LogType::Error),
              ElementsAre("[Store]Trying to buy Product (unknown) which doesn't exist in store's inventory."));
  EXPECT_FALSE(store->CanBuyProduct(Product("skin_c", 100)));
  // 100 is more than the 15 coins, so this attempt reaches the purse and is refused there, without
  // an error in the log.
  EXPECT_FALSE(store->TryBuyProduct(Product("skin_c", 100)));
  EXPECT_THAT(purse->asked, ElementsAre("skin_c"));
  EXPECT_THAT(Bought(), IsEmpty());
  EXPECT_EQ(log->Messages(Engine::LogType::Error).size(), 1u);
}

TEST_F(StoreTest, AnOwnedIdNoLongerOfferedIsOwnedButNotListedUntilOwnershipIsCleared) {
  EXPECT_TRUE(store->TryBuyProduct(Product("skin_a")));
  // The price comes from the object passed in: the offered skin_c costs 100, this one asks 1,
  // which the remaining 5 coins cover.
  EXPECT_TRUE(store->TryBuyProduct(Product("skin_c", 1)));
  store.reset();
  bed.Restart();
  // Has to happen before Start(), since the store gets its products from the inventory when it is
  // created.
  inventory->products.erase(inventory->products.begin());  // skin_a is no longer offered
  Start();
  EXPECT_TRUE(store->IsProductBought(Product("skin_a")));
  EXPECT_THAT(Bought(), ElementsAre("skin_c"));

  store->ClearPersistence();
  // Ownership is gone at once in the running store; the restart below shows that the stored record
  // is gone too.
  EXPECT_FALSE(store->IsProductBought(Product("skin_c")));
  store.reset();
  bed.Restart();
  Start();
  EXPECT_THAT(Bought(), IsEmpty());
  EXPECT_TRUE(store->TryBuyProduct(Product("skin_c", 1)));
}
