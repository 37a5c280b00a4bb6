/*
 * Tests the energy refill arithmetic on its own and then the service around it, with real credits
 * over an economy bed. The service is not handed the credits; it finds them through the registered
 * game services, so they are registered before it is used. Balances are compared after refilling,
 * buying and subtracting, because the service reports on these operations without changing what
 * the player holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "economy/credits/Credits.hpp"
#include "economy/credits/persistence/CreditsPersistenceManager.hpp"
#include "economy/energy/EnergyService.hpp"
#include "tests/economy/support/EconomyTestBed.hpp"
#include "tests/support/ScopedGameServices.hpp"

using BrannicGames::Credits;
using BrannicGames::ICredits;
using BrannicGames::Persistence::CreditConfigEntry;
using Energy::EnergyRefill;
using Energy::EnergyRemoteConfig;
using Energy::EnergyService;
using Vantorel::Testing::Economy::EconomyTestBed;
using Vantorel::Testing::Economy::FixedCreditsConfig;
using ServiceLocator::GameServices;

namespace {

EnergyRemoteConfig Config(int32_t max, int32_t interval, int32_t perInterval) {
  EnergyRemoteConfig config;
  config.Setup(max, interval, perInterval, 20, 30);
  return config;
}

}  // namespace

TEST(EnergyRefill, WholeIntervalsRefillUpToTheMaximumAndTheRestIsLeftOver) {
  struct Case {
    int64_t span;
    int32_t interval, perInterval;
    double current;
    int32_t max;
    EnergyRefill expected;
  };
  // The expected values are the count, the amount and the leftover seconds. 250 s hold four whole
  // intervals of 60 s, so 4 * 2 = 8 energy and 10 s left. The cap lowers only the amount: at 95 of
  // 100 it is 5, yet the count stays 4 and the leftover 10. An interval of 0 must not reach the
  // division and returns the whole span as leftover.
  const Case cases[] = {
      {250, 60, 2, 0, 100, {4, 8, 10}},
      {250, 60, 2, 95, 100, {4, 5, 10}},     // capped at max - current
      {250, 60, 2, 94.5, 100, {4, 5, 10}},   // the cap is truncated to a whole amount
      {59, 60, 2, 0, 100, {0, 0, 59}},
      {250, 0, 2, 0, 100, {0, 0, 250}},      // no interval: no refill
      {120, 60, 2, 100, 100, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    // The maximum is passed twice, inside the configuration and as an argument of its own; the
    // cases keep the two equal.
    const EnergyRefill refill = EnergyService::ComputeRefill(c.span, Config(c.max, c.interval, c.perInterval), c.current, c.max);
    EXPECT_EQ(refill.refillCount, c.expected.refillCount) << c.span << "/" << c.interval << " at " << c.current;
    EXPECT_EQ(refill.refillAmount, c.expected.refillAmount) << c.span << "/" << c.interval << " at " << c.current;
    EXPECT_EQ(refill.leftoverSeconds, c.expected.leftoverSeconds) << c.span << "/" << c.interval << " at " << c.current;
  }
}

// The service reads the player's energy and hard currency, and changes neither.
TEST(EnergyService, RefillsAreWorkedOutFromTheBalanceButNoBalanceChanges) {
  Vantorel::Testing::ScopedGameServices services;
  EconomyTestBed bed;
  auto config = std::make_shared<FixedCreditsConfig>(
      std::vector<CreditConfigEntry>{{"Energy", 95}, {"HardCurrency", 20}});
  std::shared_ptr<ICredits> credits = bed.Await(Credits::Create(config, bed.Provider(), bed.Analytics()));
  GameServices::RegisterService<ICredits>(credits);

  EnergyService service(Config(100, 60, 2));
  int syncs = 0;
  service.OnRefillSync().Add([&] { ++syncs; });
  EXPECT_TRUE(service.IsWaitingForRefill());
  // Four intervals would give 8, but the balance of 95 leaves room for 5 below the maximum of 100.
  const EnergyRefill refill = bed.Await(service.RefillBasedOnTimespan(250));
  EXPECT_EQ(refill.refillAmount, 5);
  EXPECT_EQ(refill.leftoverSeconds, 10);
  // Reading the current energy outside a sync syncs first; nothing is stored yet, so that sync
  // finds no time elapsed and only reports. Then the refill reports.
  EXPECT_EQ(syncs, 2);

  bed.Await(service.SyncRefill());
  EXPECT_EQ(syncs, 3);
  EXPECT_EQ(bed.Await(service.GetCurrentEnergy()), 95);
  // No time has passed since the sync, so a whole interval of 60 s remains.
  EXPECT_EQ(bed.Await(service.GetRefillRemainingTime()), 60);

  std::vector<bool> answers;
  service.BuyEnergyRefill([&](bool bought) { answers.push_back(bought); });
  // The balance of 20 was enough for the purchase above, which took nothing from it. Taking 1 away
  // here leaves 19, too little for the second attempt.
  credits->AddCredits("HardCurrency", -1, "test");
  service.BuyEnergyRefill([&](bool bought) { answers.push_back(bought); });
  service.SubtractEnergy(10);
  // Gives a late answer the chance to arrive, so that the single entry in the list means the
  // second callback was not called.
  bed.Host().StepFrames(2);
  EXPECT_EQ(answers, std::vector<bool>{true});  // never called with false
  EXPECT_EQ(credits->GetCreditValue("Energy"), 95);
  // 19 is 20 less the 1 taken by the test itself.
  EXPECT_EQ(credits->GetCreditValue("HardCurrency"), 19);

  EXPECT_FALSE(service.IsEnergyWalletUnlocked());
  bed.Await(service.UnlockEnergyWallet());
  EXPECT_TRUE(service.IsEnergyWalletUnlocked());
}

TEST(EnergyService, StartsWithTheDesignersDefaults) {
  EconomyTestBed bed;
  auto service = bed.Await(EnergyService::Create(bed.Logger()));
  EXPECT_EQ(bed.Await(service->GetMaxEnergy()), 30);
  EXPECT_EQ(service->GetRefillCost(), 20);
  EXPECT_EQ(service->GetCardPackEnergyCost(), 0);
}
