/*
 * Provides a rewards service and a player level service that hold their state in public members,
 * so a test can set it and raise the events directly. Giving rewards passes the list and the flag
 * on to the event's handlers and returns a completed task, with nothing stored. The level is
 * independent of rewards and experience.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "economy/player_level/IPlayerLevelService.hpp"
#include "economy/rewards/IRewardsService.hpp"

namespace Vantorel::Testing::MetaView {

// Rewards given only by the test raising the event.
class FakeRewardsService final : public IRewardsService {
 public:
  Engine::Event<const RewardList&, bool>& OnRewardsGiven() override { return given; }
  Engine::Task<void> GiveMultipleRewards(RewardList rewards, bool suppressFeedbacks) override {
    given.Invoke(rewards, suppressFeedbacks);
    return Engine::Tasks::CompletedTask();
  }
  Engine::Task<void> GiveSingleReward(std::shared_ptr<IReward> reward, bool suppressFeedbacks) override {
    // Wraps the reward in a list of one, so handlers get the same event as for several rewards.
    return GiveMultipleRewards({std::move(reward)}, suppressFeedbacks);
  }
  bool HasRewardBeenCollectedBefore(const IReward&) const override { return false; }

  Engine::Event<const RewardList&, bool> given;
};

// A player level the test sets, with one reward per level it configures.
class FakePlayerLevelService final : public Mvp::PlayerLevel::IPlayerLevelService {
 public:
  // Assigning this directly changes what CurrentLevel returns but raises no event; LevelUp does
  // both.
  DataStructures::MultiBaseInt level = 0;
  // Keyed by the zero-based level: the reward under key 3 answers for the level whose
  // ZeroBasedValue is 3.
  std::map<int32_t, std::shared_ptr<IReward>> levelRewards;

  Engine::Event<>& OnLevelUp() override { return levelUp; }
  Engine::Event<>& OnCurrentExperienceUpdated() override { return experienceUpdated; }
  DataStructures::MultiBaseInt CurrentLevel() const override { return level; }
  int32_t CurrentLevelExperience() const override { return 0; }
  int32_t TotalExperience() const override { return 0; }
  void AddExperience(int32_t) override {}
  int32_t GetExpToReachNextLevel() const override { return 100; }
  std::shared_ptr<IReward> GetLevelReward(DataStructures::MultiBaseInt forLevel) const override {
    auto found = levelRewards.find(forLevel.ZeroBasedValue());
    // A level with no configured reward gives null, so a test needs entries just for the levels it
    // cares about.
    return found == levelRewards.end() ? nullptr : found->second;
  }
  // Raises the level by one, as a grant of experience does.
  void LevelUp() {
    // The new level is stored before the event, so a handler calling CurrentLevel gets the raised
    // one: from zero-based 4 it reads 5. The experience event is not raised here.
    level = DataStructures::MultiBaseInt(level.ZeroBasedValue() + 1);
    levelUp.Invoke();
  }

  Engine::Event<> levelUp;
  Engine::Event<> experienceUpdated;
};

}  // namespace Vantorel::Testing::MetaView
