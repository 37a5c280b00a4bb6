/*
 * Provides three services for hub tests: a stage service with fixed answers, a rewards service
 * that turns each grant into an event, and a player level held in a field. The stage service's
 * variable behaviour comes from two public members, a callback for the previous run's rewards and
 * a map of reward packs. The callback may use the other two services to act out a reward or a
 * level-up, since nothing here links the three by itself.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "battle/stage_link/IStageService.hpp"
#include "economy/player_level/IPlayerLevelService.hpp"
#include "economy/rewards/IRewardsService.hpp"
#include "stages/run/EndGameInfoViewText.hpp"
#include "stages/run/StageRewardsRemoteConfigs.hpp"

namespace Vantorel::Testing::MetaView {

// The stage service as the hub sees it: handing out the last run's rewards runs what the test
// put in `givePreviousRunRewards`, reward packs are those in `rewardPacks`; the rest of the run
// does nothing.
class FakeStageService final : public IStageService {
 public:
  // May be left empty, in which case TryGivePreviousRunStageRewards does nothing. It is used up by
  // the first call, so a test that needs a second grant must assign it again.
  std::function<void()> givePreviousRunRewards;
  // The reward packs by stage id.
  std::map<std::string, StageRewardsRemoteConfig> rewardPacks;

  // The stage service never raises its own events. A test raises them through these getters, which
  // return the event by reference.
  Engine::Event<>& OnStageStarted() override { return events_[0]; }
  Engine::Event<>& OnStageFinished() override { return events_[1]; }
  Engine::Event<>& OnRoomStarted() override { return events_[2]; }
  Engine::Event<>& OnEncounterStarted() override { return events_[3]; }
  Engine::Event<>& OnEncounterFinished() override { return events_[4]; }
  Engine::Event<bool>& OnRoomFinished() override { return roomFinished_; }
  StageList GetCompleteStageList() const override { return {}; }
  std::shared_ptr<StageConfig> CurrentStageConfig() const override { return nullptr; }
  bool DebugAutoPlay() const override { return false; }
  void SetDebugAutoPlay(bool) override {}
  // Being on the first and the last room at once agrees with both room indexes being zero, as in a
  // run of a single room.
  bool IsOnFirstRoom() const override { return true; }
  bool IsOnLastRoom() const override { return true; }
  DataStructures::MultiBaseInt CurrentRoomIndex() const override { return 0; }
  DataStructures::MultiBaseInt LastRoomIndex() const override { return 0; }
  const EndGameInfoViewText& EndGameInfoText() const override { return endGameInfoText_; }
  // The return type is a reference and there is no room to refer to, so the call throws instead of
  // returning a default.
  const RoomArgs& CurrentRoom() const override { throw std::runtime_error("no room in the hub's tests"); }
  // Throws for any key, even one present in rewardPacks; reward packs are read through
  // TryGetStageRewardsConfig.
  std::shared_ptr<StageConfig> GetStageConfig(const std::string& key) const override { throw std::out_of_range(key); }
  bool TryGetStageRewardsConfig(const std::string& key, StageRewardsRemoteConfig& rewardConfig) const override {
    auto found = rewardPacks.find(key);
    // On a miss the caller's rewardConfig keeps what it held, so the result must be checked before
    // it is used.
    if (found == rewardPacks.end()) return false;
    rewardConfig = found->second;
    return true;
  }
  void StartStage() override {}
  void StartEncounter() override {}
  void AbandonStage() override {}
  void StartRoom() override {}
  void FinishRoom(bool) override {}
  void TryGivePreviousRunStageRewards() override {
    // The exchange empties the member before the callback runs, so rewards are handed out once,
    // and a nested call from inside the callback finds nothing to run. The callable taken out
    // lives until its call ends, even if it assigns a new callback. The check comes first because
    // calling an empty std::function throws.
    if (givePreviousRunRewards) std::exchange(givePreviousRunRewards, nullptr)();
  }
  float CumulativePlayerDamageReceived() const override { return 0.0f; }
  float CumulativeEnemyDamageReceived() const override { return 0.0f; }
  void IncrementCumulativeDamageReceived(Core::Units::Teams::Teams, float) override {}

 private:
  // Each plain getter owns a fixed slot, from 0 for stage started to 4 for encounter finished.
  // Another event of this kind needs a larger array and an index not yet used.
  Engine::Event<> events_[5];
  Engine::Event<bool> roomFinished_;
  EndGameInfoViewText endGameInfoText_;
};

// Rewards given only by the test raising the event.
class FakeRewardsService final : public IRewardsService {
 public:
  Engine::Event<const RewardList&, bool>& OnRewardsGiven() override { return given; }
  Engine::Task<void> GiveMultipleRewards(RewardList rewards, bool suppressFeedbacks) override {
    // Handlers receive the caller's suppressFeedbacks flag unchanged, so a test can check how
    // feedback is asked for.
    given.Invoke(rewards, suppressFeedbacks);
    return Engine::Tasks::CompletedTask();
  }
  Engine::Task<void> GiveSingleReward(std::shared_ptr<IReward> reward, bool suppressFeedbacks) override {
    return GiveMultipleRewards({std::move(reward)}, suppressFeedbacks);
  }
  bool HasRewardBeenCollectedBefore(const IReward&) const override { return false; }

  Engine::Event<const RewardList&, bool> given;
};

// A player level the test sets, with one reward per level it configures.
class FakePlayerLevelService final : public Mvp::PlayerLevel::IPlayerLevelService {
 public:
  DataStructures::MultiBaseInt level = 0;
  // Keyed by the zero-based level value, which is also what GetLevelReward looks up.
  std::map<int32_t, std::shared_ptr<IReward>> levelRewards;

  Engine::Event<>& OnLevelUp() override { return levelUp; }
  Engine::Event<>& OnCurrentExperienceUpdated() override { return experienceUpdated; }
  DataStructures::MultiBaseInt CurrentLevel() const override { return level; }
  int32_t CurrentLevelExperience() const override { return 0; }
  int32_t TotalExperience() const override { return 0; }
  // Experience has no effect on the level, so a test moves it through LevelUp or by assigning the
  // field.
  void AddExperience(int32_t) override {}
  int32_t GetExpToReachNextLevel() const override { return 100; }
  std::shared_ptr<IReward> GetLevelReward(DataStructures::MultiBaseInt forLevel) const override {
    auto found = levelRewards.find(forLevel.ZeroBasedValue());
    return found == levelRewards.end() ? nullptr : found->second;
  }
  // Raises the level by one, as a grant of experience does.
  void LevelUp() {
    // Stored before the event is raised, so handlers that read CurrentLevel already see the new
    // level.
    level = DataStructures::MultiBaseInt(level.ZeroBasedValue() + 1);
    levelUp.Invoke();
  }

  Engine::Event<> levelUp;
  Engine::Event<> experienceUpdated;
};

}  // namespace Vantorel::Testing::MetaView
