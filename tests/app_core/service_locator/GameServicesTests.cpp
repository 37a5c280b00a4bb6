#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/async/Task.hpp"
#include "tests/support/ScopedGameServices.hpp"

using ServiceLocator::GameServices;
using Vantorel::Testing::ScopedGameServices;

namespace {

class IShopLike {
 public:
  virtual ~IShopLike() = default;
};
class ICreditsLike {
 public:
  virtual ~ICreditsLike() = default;
};
class ShopService : public IShopLike, public ICreditsLike {};

// Waits for start-up, holding `held` until it resumes or its frame is destroyed.
Engine::Task<void> AwaitStartUp(std::shared_ptr<int> held) {
  co_await GameServices::InitializationTask();
  *held = 1;
}

class LocatorTest : public ::testing::Test {
 protected:
  void SetUp() override { GameServices::Clear(); }
  void TearDown() override { GameServices::Clear(); }
};

}  // namespace

TEST_F(LocatorTest, ServiceStandsOnlyUnderTheTypeItWasRegisteredWith) {
  EXPECT_EQ(GameServices::GetService<IShopLike>(), nullptr);

  auto shop = std::make_shared<ShopService>();
  GameServices::RegisterService<IShopLike>(shop);
  GameServices::RegisterService<ICreditsLike>(shop);
  EXPECT_EQ(GameServices::GetService<IShopLike>().get(), static_cast<IShopLike*>(shop.get()));
  EXPECT_EQ(GameServices::GetService<ICreditsLike>().get(), static_cast<ICreditsLike*>(shop.get()));
  // Neither the concrete class nor a base finds a service registered under an interface.
  EXPECT_EQ(GameServices::GetService<ShopService>(), nullptr);

  GameServices::DeregisterService<IShopLike>();
  EXPECT_EQ(GameServices::GetService<IShopLike>(), nullptr);
  EXPECT_NE(GameServices::GetService<ICreditsLike>(), nullptr);
  GameServices::DeregisterService<IShopLike>();  // nothing there: no effect
}

TEST_F(LocatorTest, RegisteringAgainReplacesAndClearEmpties) {
  auto first = std::make_shared<ShopService>();
  auto second = std::make_shared<ShopService>();
  GameServices::RegisterService<ShopService>(first);
  GameServices::RegisterService<ShopService>(second);
  EXPECT_EQ(GameServices::GetService<ShopService>(), second);
  EXPECT_EQ(first.use_count(), 1);  // the locator no longer holds the first one

  GameServices::Clear();
  EXPECT_EQ(GameServices::GetService<ShopService>(), nullptr);
}

TEST_F(LocatorTest, ProgressGoesToEverySubscriberAndToNoneWhenThereIsNone) {
  GameServices::UpdateProgress(0.1f);  // no subscriber: nothing happens

  std::vector<float> first;
  std::vector<float> second;
  auto a = GameServices::OnInitializationUpdated.Add([&](float p) { first.push_back(p); });
  auto b = GameServices::OnInitializationUpdated.Add([&](float p) { second.push_back(p); });
  GameServices::UpdateProgress(0.3f);
  GameServices::OnInitializationUpdated.Remove(a);
  GameServices::UpdateProgress(0.6f);
  GameServices::OnInitializationUpdated.Remove(b);

  EXPECT_EQ(first, std::vector<float>{0.3f});
  EXPECT_EQ(second, (std::vector<float>{0.3f, 0.6f}));
}

// The initialisation task is made once per run and never reset, so this runs in a process of
// its own: the rest of the test program must not see the locator initialised.
TEST(LocatorInitialization, CompletesOnceAndStaysCompleteAcrossClear) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        bool ok = !GameServices::IsInitialized();
        Engine::Task<bool> before = GameServices::InitializationTask();
        ok = ok && !before.IsCompleted();
        GameServices::SetInitialized();
        ok = ok && before.IsCompleted() && before.GetResult();
        ok = ok && GameServices::IsInitialized() && GameServices::InitializationTask().IsCompleted();
        GameServices::Clear();
        ok = ok && GameServices::IsInitialized();
        bool secondFailed = false;
        try {
          GameServices::SetInitialized();
        } catch (const std::logic_error&) {
          secondFailed = true;
        }
        std::_Exit(ok && secondFailed ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A fixture's locator starts empty and not initialised, and leaves the one it found as it was,
// however deep scopes nest; whoever waited for a scope's start-up that never came is let go.
TEST(ScopedGameServicesTest, StartsFreshAndPutsBackWhatItFound) {
  GameServices::Clear();
  auto outer = std::make_shared<ShopService>();
  GameServices::RegisterService<ShopService>(outer);
  const bool initializedBefore = GameServices::IsInitialized();
  std::weak_ptr<int> waiterHolds;
  {
    ScopedGameServices scope;
    EXPECT_EQ(GameServices::GetService<ShopService>(), nullptr);
    EXPECT_FALSE(GameServices::IsInitialized());
    auto inner = std::make_shared<ShopService>();
    GameServices::RegisterService<ShopService>(inner);
    auto held = std::make_shared<int>(0);
    waiterHolds = held;
    Engine::Task<void> waiter = AwaitStartUp(std::move(held));
    {
      ScopedGameServices nested;
      GameServices::SetInitialized();
      EXPECT_TRUE(GameServices::IsInitialized());
    }
    EXPECT_FALSE(GameServices::IsInitialized()) << "a nested start-up does not leak out";
    EXPECT_FALSE(waiter.IsCompleted());
    EXPECT_EQ(GameServices::GetService<ShopService>(), inner);
  }
  EXPECT_TRUE(waiterHolds.expired()) << "the waiting frame was released, not leaked";
  EXPECT_EQ(GameServices::GetService<ShopService>(), outer);
  EXPECT_EQ(GameServices::IsInitialized(), initializedBefore);
  GameServices::Clear();
}
