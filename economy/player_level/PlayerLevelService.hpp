#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "economy/credits/ICredits.hpp"
#include "economy/player_level/IPlayerLevelService.hpp"
#include "economy/player_level/PlayerLevelConfigs.hpp"

namespace BrannicGames::Firebase {
class IRemoteConfig;
}

namespace Mvp::PlayerLevel {

// The level is never stored: at every start it is placed from the total experience without
// rewards or events (those levels were rewarded when they were reached). From then on each gain
// of experience, added here or to the credit by anyone, may level the player up: the level left
// grants its reward through the rewards service, and "LevelUp" and "current_level" are sent.
// Thresholds come from the remote key "PlayerLevelConfigs", read once at start; they are per
// level, not cumulative.
class PlayerLevelService : public IPlayerLevelService {
 public:
  static constexpr const char* ServicePlacement = "PlayerLevelService";
  static constexpr const char* ExperienceCredit = "PlayerExperience";
  static constexpr const char* PlayerLevelConfigsKey = "PlayerLevelConfigs";

  // Needs ICredits in GameServices; the rewards service and analytics are fetched when used.
  static Engine::Task<std::shared_ptr<IPlayerLevelService>> Create(
      std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig);

  explicit PlayerLevelService(std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig);
  ~PlayerLevelService() override;
  PlayerLevelService(const PlayerLevelService&) = delete;
  PlayerLevelService& operator=(const PlayerLevelService&) = delete;

  Engine::Task<void> Init();

  Engine::Event<>& OnLevelUp() override { return onLevelUp; }
  Engine::Event<>& OnCurrentExperienceUpdated() override { return onCurrentExperienceUpdated; }
  Vantorel::DataStructures::MultiBaseInt CurrentLevel() const override { return currentLevel; }
  int32_t CurrentLevelExperience() const override;
  int32_t TotalExperience() const override;
  void AddExperience(int32_t experience) override;
  int32_t GetExpToReachNextLevel() const override;
  std::shared_ptr<Vantorel::IReward> GetLevelReward(Vantorel::DataStructures::MultiBaseInt level) const override;
  std::shared_ptr<Vantorel::IReward> GetCurrentLevelReward() const { return GetLevelReward(currentLevel); }

 private:
  bool IsAtTopLevel() const;
  void OnCreditChanged(const std::string& creditName);
  void IncrementExperience(int32_t experience);
  void CheckLevelUp();
  void SendCurrentLevel() const;

  Engine::Event<> onLevelUp;
  Engine::Event<> onCurrentExperienceUpdated;
  std::map<int32_t, PlayerLevelConfig> playerLevelConfigsDict;
  Vantorel::DataStructures::MultiBaseInt currentLevel;
  double currentLevelExperience = 0.0;
  double totalExperience = 0.0;
  std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig;
  std::shared_ptr<BrannicGames::ICredits> credits;
  Engine::Subscription creditSubscription;
};

}  // namespace Mvp::PlayerLevel
