#pragma once

#include <cstdint>

namespace Energy {

// How energy refills: the cap, one refill of RefillAmountByInterval per elapsed interval, and a
// full refill's price in hard currency.
struct EnergyRemoteConfig {
  int32_t MaxEnergy = 0;
  int32_t RefillIntervalInSeconds = 0;
  int32_t RefillAmountByInterval = 0;
  int32_t RefillmentHardCurrencyCost = 0;
  int32_t RefillmentHardCurrencyAmount = 0;

  void Setup(int32_t maxEnergy, int32_t refillIntervalInSeconds, int32_t refillAmountByInterval,
             int32_t refillmentHardCurrencyCost, int32_t refillmentHardCurrencyAmount) {
    MaxEnergy = maxEnergy;
    RefillIntervalInSeconds = refillIntervalInSeconds;
    RefillAmountByInterval = refillAmountByInterval;
    RefillmentHardCurrencyCost = refillmentHardCurrencyCost;
    RefillmentHardCurrencyAmount = refillmentHardCurrencyAmount;
  }
};

}  // namespace Energy
