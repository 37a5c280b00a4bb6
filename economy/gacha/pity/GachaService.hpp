#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app_core/logger/ILogger.hpp"
#include "economy/gacha/pity/IGachaService.hpp"
#include "economy/gacha/pity/PityCountersConfig.hpp"
#include "economy/gacha/pity/PityCountersRemoteConfig.hpp"
#include "economy/gacha/pity/PityCountersSave.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames::Firebase {
class IRemoteConfig;
}

namespace BrannicGames::Gacha {

// The pity counters of every gacha box: thresholds from the designer's PityCountersConfig, each
// replaceable by the remote key "PityCounters" (read once, at creation), and counts stored one
// row per counter.
class GachaService : public IGachaService {
 public:
  static constexpr const char* NoPityCounterDataFoundError =
      "No PityCounterData found for PityCounterId {0}. Check the id spelling or add this to the PityCountersConfig";

  // Where a threshold came from.
  enum class DataGetResult : int32_t { NotFoundInConfig = 0, NoRemoteOverride = 1, OverridenByRemote = 2 };

  // Reads the stored counts, then the remote thresholds, once.
  static Engine::Task<std::shared_ptr<GachaService>> Create(std::shared_ptr<PitySystem::PityCountersConfig> config,
                                                            std::shared_ptr<Database::IDatabaseProvider> provider,
                                                            std::shared_ptr<Firebase::IRemoteConfig> remoteConfig,
                                                            std::shared_ptr<ILogger> logger);

  GachaService(std::shared_ptr<PitySystem::PityCountersConfig> config,
               std::shared_ptr<PitySystem::PityCountersSave> save, PitySystem::PityCountersRemoteConfig remoteConfig,
               std::shared_ptr<ILogger> logger);

  Engine::Event<const std::string&, const PitySystem::PityCounterState&>& OnPityCounterChange() override {
    return onPityCounterChange;
  }
  PitySystem::PityCounterState GetPityCounterState(const std::string& pityCounterId) override;
  PitySystem::PityCounterState IncrementPityCounter(const std::string& pityCounterId, int32_t quantity) override;
  std::vector<std::string> GetAllPityCounterIds() override;
  void ResetPityCounter(const std::string& pityCounterId) override;

  // The configured data with the remote threshold in force; logs the missing-data error for an
  // id the configuration lacks.
  DataGetResult TryGetPityDataWithRemoteOverrides(const std::string& id, PitySystem::PityCounterData& data);
  static PitySystem::PityCounterData GetOverridenPityCounter(const PitySystem::PityCounterData& data,
                                                             const PitySystem::PityCounterRemoteData& remoteData);

 private:
  Engine::Event<const std::string&, const PitySystem::PityCounterState&> onPityCounterChange;
  std::shared_ptr<ILogger> logger;
  std::shared_ptr<PitySystem::PityCountersSave> pityCountersSave;
  std::shared_ptr<PitySystem::PityCountersConfig> pityCountersConfig;
  PitySystem::PityCountersRemoteConfig pityCountersRemoteConfig;
};

}  // namespace BrannicGames::Gacha
