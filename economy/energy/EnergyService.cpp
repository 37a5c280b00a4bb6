/*
 * Works out energy refills, with the energy balance read from the credits service and the refill
 * time from EnergyDao. Create builds the service on the default settings and then hands it the
 * logger. GetCurrentEnergy first awaits SyncRefill, which can lead through RunSync to
 * RefillBasedOnTimespan, and that asks for the current energy again; the isSyncReffilEnergy flag
 * ends this circle. A sync that runs without error raises onRefillSync, even when no refill was
 * due.
 */
#include "economy/energy/EnergyService.hpp"

#include <cmath>
#include <utility>

#include "app_core/service_locator/GameServices.hpp"
#include "economy/credits/ICredits.hpp"
#include "economy/energy/EnergyConfig.hpp"
#include "economy/energy/EnergyDao.hpp"

namespace Energy {

EnergyService::EnergyService(EnergyRemoteConfig energyRemoteConfig) : energyRemoteConfig(energyRemoteConfig) {}

Engine::Task<std::shared_ptr<EnergyService>> EnergyService::Create(std::shared_ptr<BrannicGames::ILogger> logger) {
  auto service = std::make_shared<EnergyService>(EnergyConfig().SetDefaultValues());
  co_await service->Setup(std::move(logger));
  co_return service;
}

Engine::Task<void> EnergyService::Setup(std::shared_ptr<BrannicGames::ILogger> logger) {
  this->logger = std::move(logger);
  return Engine::Tasks::CompletedTask();
}

// With 300 second intervals, 1 energy each, 28.5 held and a cap of 30, a span of 950 gives 3
// intervals. As 3 + 28.5 passes the cap, the amount becomes 1 (1.5 truncated), and 50 seconds are
// left over.
EnergyRefill EnergyService::ComputeRefill(int64_t timeSpan, const EnergyRemoteConfig& config, double currentEnergy,
                                          int32_t maxEnergy) {
  EnergyRefill refill;
  const int64_t interval = config.RefillIntervalInSeconds;
  // A zero interval counts as no refill instead of dividing by zero, and the whole span is then
  // left over.
  const int64_t count = interval == 0 ? 0 : timeSpan / interval;
  refill.refillCount = static_cast<int32_t>(count);
  int64_t amount = static_cast<int64_t>(refill.refillCount) * config.RefillAmountByInterval;
  if (static_cast<double>(amount) + currentEnergy > maxEnergy) {
    amount = static_cast<int64_t>(std::trunc(maxEnergy - currentEnergy));
  }
  refill.refillAmount = static_cast<int32_t>(amount);
  // Takes off every whole interval, even those whose energy the cap cut away.
  refill.leftoverSeconds = timeSpan - count * interval;
  return refill;
}

double EnergyService::CreditValue(const char* creditName) {
  // Looked up on each call rather than kept; without a credits service the balance reads 0, which
  // counts as waiting for a refill under any positive cap.
  auto credits = ServiceLocator::GameServices::GetService<BrannicGames::ICredits>();
  return credits ? credits->GetCreditValue(creditName) : 0.0;
}

bool EnergyService::IsWaitingForRefill() const { return CreditValue(EnergyCredit) < energyRemoteConfig.MaxEnergy; }

Engine::Task<void> EnergyService::SyncRefill() {
  // Lets the energy read inside a running refill finish at once instead of starting a second sync.
  // No event is raised on this path.
  if (!IsWaitingForRefill() || isSyncReffilEnergy) return Engine::Tasks::CompletedTask();
  return RunSync();
}

Engine::Task<void> EnergyService::RunSync() {
  isSyncReffilEnergy = true;
  std::exception_ptr failure;
  try {
    std::optional<EnergyDao> record = co_await EnergyDao::GetData();
    const int64_t timeSpan = record.value_or(EnergyDao::DefaultDao()).LastRefillEpochTime;
    // The comparison is strict, so a value equal to the interval brings no refill. Without a
    // record the value is 0, and 300 < 0 fails, so only the event is raised.
    if (energyRemoteConfig.RefillIntervalInSeconds < timeSpan) {
      co_await RefillBasedOnTimespan(timeSpan);
    } else {
      onRefillSync.Invoke();
    }
  } catch (...) {
    failure = std::current_exception();
  }
  // A failed sync must not block every later one.
  isSyncReffilEnergy = false;
  // Thrown again only after the flag is cleared, so whoever awaits the sync still gets the error.
  if (failure) std::rethrow_exception(failure);
}

Engine::Task<EnergyRefill> EnergyService::RefillBasedOnTimespan(int64_t timeSpan) {
  const int32_t maxEnergy = co_await GetMaxEnergy();
  const double currentEnergy = co_await GetCurrentEnergy();
  EnergyRefill refill = ComputeRefill(timeSpan, energyRemoteConfig, currentEnergy, maxEnergy);
  Log("Refill of " + std::to_string(refill.refillAmount) + " energy for " + std::to_string(refill.refillCount) +
      " intervals.");
  SetRefillTime(refill.leftoverSeconds);
  onRefillSync.Invoke();
  co_return refill;
}

Engine::Task<void> EnergyService::UnlockEnergyWallet() {
  co_await EnergyDao::UnlockEnergyWallet();
  // Set only once the record's unlock has completed; if that throws, the flag keeps its value.
  isWalletUnlocked = true;
}

Engine::Task<double> EnergyService::GetCurrentEnergy() {
  co_await SyncRefill();
  co_return CreditValue(EnergyCredit);
}

Engine::Task<int64_t> EnergyService::GetRefillRemainingTime() {
  std::optional<EnergyDao> record = co_await EnergyDao::GetData();
  // Without a record this is the full interval: 300 - 0 = 300.
  co_return int64_t{energyRemoteConfig.RefillIntervalInSeconds} -
      record.value_or(EnergyDao::DefaultDao()).LastRefillEpochTime;
}

void EnergyService::SubtractEnergy(int32_t /*amount*/) { SubtractEnergyAsync().Forget(); }

Engine::Task<void> EnergyService::SubtractEnergyAsync() {
  const double energy = CreditValue(EnergyCredit);
  const int32_t maxEnergy = co_await GetMaxEnergy();
  if (energy >= maxEnergy && IsWaitingForRefill()) SetRefillTime(0);
}

void EnergyService::BuyEnergyRefill(const std::function<void(bool)>& callback) {
  if (CreditValue(HardCurrencyCredit) >= energyRemoteConfig.RefillmentHardCurrencyCost && callback) callback(true);
}

// The task is not awaited, so callers carry on without its result.
void EnergyService::SetRefillTime(int64_t epochTimeLeftover) { EnergyDao::SetRefillTime(epochTimeLeftover).Forget(); }

void EnergyService::Log(const std::string& message) const {
  // Messages are dropped while there is no logger, so a null one is allowed.
  if (logger) logger->Log(LogTag, message);
}

}  // namespace Energy
