#include "stages/run/StageRewardsController.hpp"

#include <cmath>
#include <stdexcept>

#include "app_core/logger/GameLogTags.hpp"
#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "stages/progression/FTUEHelper.hpp"

namespace Vantorel {
namespace {

using ServiceLocator::GameServices;

void LogRewardsError(const std::string& message) {
  if (auto logger = GameServices::GetService<BrannicGames::ILogger>())
    logger->LogError(BrannicGames::GameLogTags::REWARDS, message);
}

}  // namespace

StageRewardsController::StageRewardsController(BrannicGames::Firebase::IRemoteConfig& remoteConfig)
    : remoteConfigs(remoteConfig.GetValue<StageRewardsRemoteConfigs>(StageRewardsRemoteConfigs::Key)
                        .value_or(StageRewardsRemoteConfigs{})) {}

bool StageRewardsController::TryGetConfigForStage(const std::string& stageId, StageRewardsRemoteConfig& config) const {
  auto found = remoteConfigs.StageIdToRewardPackConfigsDict.find(stageId);
  if (found == remoteConfigs.StageIdToRewardPackConfigsDict.end()) {
    LogRewardsError(NoConfigForStageError + stageId);
    return false;
  }
  config = found->second;
  return true;
}

void StageRewardsController::CacheStageRewards(const std::string& stageId,
                                               DataStructures::MultiBaseInt lastCompletedRoom, bool wonStage) {
  StageRewardsRemoteConfig pack;
  if (!TryGetConfigForStage(stageId, pack)) return;
  // During the first-time flow a lost run earns the chest too; a pack without a chest gives none
  // either way (an absent reward cannot be bought).
  if (pack.StageChestReward && (wonStage || !FTUEHelper::IsFTUECompleted()))
    cachedLastRunStageRewards.push_back(pack.StageChestReward);
  const int lastRoom = lastCompletedRoom;
  if (lastRoom >= 0 && pack.RecurringStageReward)
    if (auto scaled = ScaledRecurringReward(pack, stageId, lastRoom)) cachedLastRunStageRewards.push_back(scaled);
}

std::shared_ptr<UnlimitedCollectReward> StageRewardsController::ScaledRecurringReward(
    const StageRewardsRemoteConfig& pack, const std::string& stageId, int lastCompletedRoom) const {
  const std::vector<float>& factors = pack.RoomCompletionRewardPercentagesOverride.empty()
                                          ? remoteConfigs.RoomCompletionRewardPercentages
                                          : pack.RoomCompletionRewardPercentagesOverride;
  if (factors.empty()) {
    LogRewardsError("No room completion factors for stage " + stageId + ": its recurring reward is not given");
    return nullptr;
  }
  // A table shorter than the stage is a content mistake; the run's end must still go through,
  // so the last factor stands in for the missing ones.
  size_t index = static_cast<size_t>(lastCompletedRoom);
  if (index >= factors.size()) {
    LogRewardsError("The room completion factors of stage " + stageId + " stop before room index " +
                    std::to_string(lastCompletedRoom) + ": the last factor is used");
    index = factors.size() - 1;
  }
  const double factor = factors[index];
  const UnlimitedCollectReward& recurring = *pack.RecurringStageReward;
  std::vector<BrannicGames::CreditAmount> kept;
  for (const BrannicGames::CreditAmount& credit : recurring.CreditsToAdd()) {
    const double amount = RoundScaledAmount(credit.Amount() * factor);
    if (amount >= 1.0) kept.emplace_back(credit.Name(), amount);
  }
  return std::make_shared<UnlimitedCollectReward>(recurring.Id(), std::move(kept), recurring.Placement());
}

double StageRewardsController::RoundScaledAmount(double value) {
  constexpr double threshold = static_cast<double>(0.95f);
  return value - std::trunc(value) >= threshold ? std::ceil(value) : std::floor(value);
}

Engine::Task<void> StageRewardsController::TryGiveCachedLastRunStageRewards() {
  if (cachedLastRunStageRewards.empty()) co_return;
  // Taken out before giving: a give that fails part-way must not leave given rewards behind to
  // be given again at the next hub.
  RewardList rewards = std::move(cachedLastRunStageRewards);
  cachedLastRunStageRewards.clear();
  auto service = GameServices::GetService<IRewardsService>();
  if (!service) throw std::logic_error("stage rewards were given before the rewards service was registered");
  co_await service->GiveMultipleRewards(std::move(rewards), false);
}

}  // namespace Vantorel
