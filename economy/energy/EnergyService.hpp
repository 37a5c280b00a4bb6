#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app_core/logger/ILogger.hpp"
#include "economy/energy/EnergyRemoteConfig.hpp"
#include "economy/energy/IEnergyService.hpp"

namespace Energy {

// What one sync refills for a span of time.
struct EnergyRefill {
  int32_t refillCount = 0;
  // Never more than what brings the current energy to the maximum.
  int32_t refillAmount = 0;
  // The seconds of the span that did not make up a whole interval.
  int64_t leftoverSeconds = 0;
};

// The energy service as the game has it so far: it reads the balances of the credits "Energy"
// and "HardCurrency" and works out refills, but stores nothing and changes no balance (the
// refill amount is not added, a refill bought is not charged). It starts from the designers'
// default configuration.
class EnergyService : public IEnergyService {
 public:
  static constexpr const char* EnergyCredit = "Energy";
  static constexpr const char* HardCurrencyCredit = "HardCurrency";
  static constexpr const char* LogTag = "Energy";

  explicit EnergyService(EnergyRemoteConfig energyRemoteConfig);

  static Engine::Task<std::shared_ptr<EnergyService>> Create(std::shared_ptr<BrannicGames::ILogger> logger);
  Engine::Task<void> Setup(std::shared_ptr<BrannicGames::ILogger> logger);

  // count = span / interval (whole intervals, none for an interval of 0); amount = count x the
  // amount per interval, capped at max - current.
  static EnergyRefill ComputeRefill(int64_t timeSpan, const EnergyRemoteConfig& config, double currentEnergy,
                                    int32_t maxEnergy);

  Engine::Event<>& OnRefillSync() override { return onRefillSync; }
  bool IsWaitingForRefill() const override;
  Engine::Task<void> SyncRefill() override;
  Engine::Task<void> UnlockEnergyWallet() override;
  bool IsEnergyWalletUnlocked() const override { return isWalletUnlocked; }
  Engine::Task<double> GetCurrentEnergy() override;
  Engine::Task<int64_t> GetRefillRemainingTime() override;
  Engine::Task<int32_t> GetMaxEnergy() override { return Engine::Tasks::FromResult(energyRemoteConfig.MaxEnergy); }
  int32_t GetCardPackEnergyCost() const override { return 0; }
  int32_t GetRefillCost() const override { return energyRemoteConfig.RefillmentHardCurrencyCost; }
  void SubtractEnergy(int32_t amount) override;
  void BuyEnergyRefill(const std::function<void(bool)>& callback) override;

  // Works out the refill for the span and raises OnRefillSync; the amount is not added yet.
  Engine::Task<EnergyRefill> RefillBasedOnTimespan(int64_t timeSpan);

 private:
  Engine::Task<void> RunSync();
  Engine::Task<void> SubtractEnergyAsync();
  void SetRefillTime(int64_t epochTimeLeftover);
  void Log(const std::string& message) const;
  static double CreditValue(const char* creditName);

  Engine::Event<> onRefillSync;
  std::shared_ptr<BrannicGames::ILogger> logger;
  EnergyRemoteConfig energyRemoteConfig;
  bool isWalletUnlocked = false;
  bool isSyncReffilEnergy = false;
};

}  // namespace Energy
