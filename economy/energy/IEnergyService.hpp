/*
 * Sets the contract for an energy balance: the balance, the maximum and the time left come back as
 * tasks, while the flags and the costs are answered at once.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"

namespace Energy {

// A capped energy balance that refills by a fixed amount per elapsed interval.
class IEnergyService {
 public:
  virtual ~IEnergyService() = default;

  virtual Engine::Event<>& OnRefillSync() = 0;
  virtual bool IsWaitingForRefill() const = 0;
  virtual Engine::Task<void> SyncRefill() = 0;
  virtual Engine::Task<void> UnlockEnergyWallet() = 0;
  virtual bool IsEnergyWalletUnlocked() const = 0;
  virtual Engine::Task<double> GetCurrentEnergy() = 0;
  virtual Engine::Task<int64_t> GetRefillRemainingTime() = 0;
  virtual Engine::Task<int32_t> GetMaxEnergy() = 0;
  virtual int32_t GetCardPackEnergyCost() const = 0;
  virtual int32_t GetRefillCost() const = 0;
  // Returns neither a task nor a result, so the caller does not learn from this call whether the
  // amount was taken.
  virtual void SubtractEnergy(int32_t amount) = 0;
  virtual void BuyEnergyRefill(const std::function<void(bool)>& callback) = 0;
};

}  // namespace Energy
