/*
 * Keeps the pity counters' counts and decides which threshold applies to each. A call for one id
 * first looks it up in the configuration, then lets a remote value replace its threshold, and only
 * after that reads or writes the saved count. A change goes to the save first and to the listeners
 * of onPityCounterChange second. Create loads the save and the remote values; the constructor just
 * stores what it is given.
 */
#include "economy/gacha/pity/GachaService.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "app_core/logger/GameLogTags.hpp"
#include "economy/gacha/pity/PityCountersConstants.hpp"
#include "platform/text/Format.hpp"
#include "services/remote_config/IRemoteConfig.hpp"

namespace BrannicGames::Gacha {

using PitySystem::PityCounterData;
using PitySystem::PityCounterState;

// The pointers are taken by value, so the coroutine owns them while it waits for the save to load.
Engine::Task<std::shared_ptr<GachaService>> GachaService::Create(std::shared_ptr<PitySystem::PityCountersConfig> config,
                                                                 std::shared_ptr<Database::IDatabaseProvider> provider,
                                                                 std::shared_ptr<Firebase::IRemoteConfig> remoteConfig,
                                                                 std::shared_ptr<ILogger> logger) {
  std::shared_ptr<PitySystem::PityCountersSave> save = co_await PitySystem::PityCountersSave::Create(provider, logger);
  // Read once, at creation, and handed to the service as a value; the lookups below search that
  // value and do not ask the remote configuration again.
  std::optional<PitySystem::PityCountersRemoteConfig> remote =
      remoteConfig->GetValue<PitySystem::PityCountersRemoteConfig>(PitySystem::Constants::PityCountersRemoteConfigName);
  // Without a value every configured threshold stays in force; a missing array reads as empty.
  if (!remote) {
    logger->LogError(GameLogTags::GACHA, "The remote value \"PityCounters\" is empty: the configured thresholds are used");
  }
  co_return std::make_shared<GachaService>(std::move(config), std::move(save),
                                           remote.value_or(PitySystem::PityCountersRemoteConfig{}), std::move(logger));
}

GachaService::GachaService(std::shared_ptr<PitySystem::PityCountersConfig> config,
                           std::shared_ptr<PitySystem::PityCountersSave> save,
                           PitySystem::PityCountersRemoteConfig remoteConfig, std::shared_ptr<ILogger> logger)
    : logger(std::move(logger)),
      pityCountersSave(std::move(save)),
      pityCountersConfig(std::move(config)),
      pityCountersRemoteConfig(std::move(remoteConfig)) {}

GachaService::DataGetResult GachaService::TryGetPityDataWithRemoteOverrides(const std::string& id,
                                                                            PityCounterData& data) {
  // The configuration decides which ids exist: a remote entry for an id it lacks has no effect,
  // and the caller gets NotFoundInConfig.
  if (!pityCountersConfig->TryGetPityCounterData(id, data)) {
    logger->LogError(GameLogTags::GACHA, Engine::Format(NoPityCounterDataFoundError, id));
    return DataGetResult::NotFoundInConfig;
  }
  for (const PitySystem::PityCounterRemoteData& remote : pityCountersRemoteConfig.PityCountersRemoteData) {
    // The first remote entry with the id wins and later duplicates are ignored. A configured
    // threshold of 50 with a remote 40 gives 40.
    if (remote.PityCounterId == id) {
      data = GetOverridenPityCounter(data, remote);
      return DataGetResult::OverridenByRemote;
    }
  }
  return DataGetResult::NoRemoteOverride;
}

PityCounterData GachaService::GetOverridenPityCounter(const PityCounterData& data,
                                                      const PitySystem::PityCounterRemoteData& remoteData) {
  // Starts from the configured data, so whatever else it holds stays as configured and only the
  // threshold is replaced.
  PityCounterData overridden = data;
  overridden.ForceDropThreshold = remoteData.ForceDropThreshold;
  return overridden;
}

PityCounterState GachaService::GetPityCounterState(const std::string& pityCounterId) {
  PityCounterData data;
  // An unknown id gives a default state, and the save is not consulted.
  if (TryGetPityDataWithRemoteOverrides(pityCounterId, data) == DataGetResult::NotFoundInConfig) return {};
  return {pityCountersSave->GetCounter(pityCounterId), data.ForceDropThreshold};
}

PityCounterState GachaService::IncrementPityCounter(const std::string& pityCounterId, int32_t quantity) {
  PityCounterData data;
  if (TryGetPityDataWithRemoteOverrides(pityCounterId, data) == DataGetResult::NotFoundInConfig) return {};
  // Held at the 32-bit bounds: a count past them would wrap round to a count far below the
  // threshold.
  const int64_t sum = static_cast<int64_t>(pityCountersSave->GetCounter(pityCounterId)) + quantity;
  // A count of 2147483647 raised by 1 makes 2147483648 in 64 bits and is held at 2147483647, so it
  // still meets its threshold.
  const auto count = static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  // Written before the event is raised, so listeners hear of a count that has already been passed
  // to the save.
  pityCountersSave->SetCounter(pityCounterId, count);
  const PityCounterState state{count, data.ForceDropThreshold};
  onPityCounterChange(pityCounterId, state);
  return state;
}

// Lists the configured ids, including counters that were never raised; ids named only by the
// remote values are absent.
std::vector<std::string> GachaService::GetAllPityCounterIds() { return pityCountersConfig->GetAllPityCounterIds(); }

void GachaService::ResetPityCounter(const std::string& pityCounterId) {
  PityCounterData data;
  // The lookup guards the save against unknown ids and supplies the threshold for the event below.
  if (TryGetPityDataWithRemoteOverrides(pityCounterId, data) == DataGetResult::NotFoundInConfig) return;
  pityCountersSave->SetCounter(pityCounterId, 0);
  // Raised even when the count was already 0, so listeners cannot take the event as proof of a
  // changed number.
  onPityCounterChange(pityCounterId, PityCounterState{0, data.ForceDropThreshold});
}

}  // namespace BrannicGames::Gacha
