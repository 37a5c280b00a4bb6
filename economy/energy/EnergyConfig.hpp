#pragma once

#include <cstdint>

#include "economy/energy/EnergyRemoteConfig.hpp"
#include "platform/content/Asset.hpp"

namespace Energy {

// The designers' energy settings. Its defaults are the ones the energy service starts with.
class EnergyConfig : public Engine::Asset {
 public:
  void Deserialize(const Engine::FieldReader& fields) override;

  EnergyRemoteConfig SetDefaultValues() const;

  int32_t maxEnergy = 30;
  int32_t refillAmountByInterval = 1;
  int32_t refillIntervalInSeconds = 300;
  int32_t refillmentHardCurrencyCost = 20;
  int32_t refillmentHardCurrencyAmount = 30;
};

}  // namespace Energy
