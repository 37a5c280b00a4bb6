/*
 * Loads the energy settings from asset fields and converts them into the plain struct the energy
 * service works with.
 */
#include "economy/energy/EnergyConfig.hpp"

#include "platform/content/FieldReader.hpp"

namespace Energy {

void EnergyConfig::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("maxEnergy", maxEnergy);
  fields.Read("refillAmountByInterval", refillAmountByInterval);
  fields.Read("refillIntervalInSeconds", refillIntervalInSeconds);
  fields.Read("refillmentHardCurrencyCost", refillmentHardCurrencyCost);
  fields.Read("refillmentHardCurrencyAmount", refillmentHardCurrencyAmount);
}

EnergyRemoteConfig EnergyConfig::SetDefaultValues() const {
  EnergyRemoteConfig config;
  // Setup takes the interval (300) before the amount (1), the reverse of the field order above;
  // all five are int32_t, so a swap would compile.
  config.Setup(maxEnergy, refillIntervalInSeconds, refillAmountByInterval, refillmentHardCurrencyCost,
               refillmentHardCurrencyAmount);
  return config;
}

}  // namespace Energy
