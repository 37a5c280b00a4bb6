#pragma once

#include <memory>
#include <string>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "economy/rewards/IRewardsService.hpp"
#include "services/remote_config/IRemoteConfig.hpp"
#include "stages/run/StageRewardsRemoteConfigs.hpp"

namespace Vantorel {

// Works out what a finished stage run earned (the chest of a won stage, and the recurring reward
// scaled by how many rooms were completed), keeps it, and gives it when the hub is next shown.
// The stage rewards are read from remote configuration once, at construction. Kept rewards are
// not saved: they are lost if the app ends before the hub is shown.
class StageRewardsController {
 public:
  static constexpr const char* NoConfigForStageError = "No stage rewards remote config set for stage ";

  explicit StageRewardsController(BrannicGames::Firebase::IRemoteConfig& remoteConfig);

  // False with an error under "Rewards" when the stage has no reward pack.
  bool TryGetConfigForStage(const std::string& stageId, StageRewardsRemoteConfig& config) const;
  // lastCompletedRoom is -1 when no room was completed. Runs that finish without the hub shown
  // in between add up.
  void CacheStageRewards(const std::string& stageId, DataStructures::MultiBaseInt lastCompletedRoom, bool wonStage);
  // Hands the kept rewards to the rewards service, with feedback shown.
  Engine::Task<void> TryGiveCachedLastRunStageRewards();
  bool HasCachedStageRewards() const { return !cachedLastRunStageRewards.empty(); }

  // A credit amount scaled by a factor rounds down unless its fraction reaches 0.95 (the
  // single-precision 0.95), then up; nothing below 1 is kept.
  static double RoundScaledAmount(double value);

 private:
  std::shared_ptr<UnlimitedCollectReward> ScaledRecurringReward(const StageRewardsRemoteConfig& pack,
                                                                const std::string& stageId, int lastCompletedRoom) const;

  StageRewardsRemoteConfigs remoteConfigs;
  RewardList cachedLastRunStageRewards;
};

}  // namespace Vantorel
