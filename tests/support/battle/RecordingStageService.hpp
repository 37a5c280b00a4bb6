#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle/stage_link/IStageService.hpp"
#include "stages/run/EndGameInfoViewText.hpp"
#include "stages/run/StageRewardsRemoteConfigs.hpp"

namespace Vantorel::Testing {

// Stands in for the stage service in battle and hub tests: keeps each damage report; there is no
// stage, and the run's operations do nothing but hand out the rewards a test put there.
class RecordingStageService final : public IStageService {
 public:
  struct Report {
    Core::Units::Teams::Teams team;
    float increment;
  };

  void IncrementCumulativeDamageReceived(Core::Units::Teams::Teams team, float increment) override {
    reports.push_back({team, increment});
  }
  Engine::Event<>& OnEncounterFinished() override { return onEncounterFinished; }

  Engine::Event<>& OnStageStarted() override { return onStageStarted; }
  Engine::Event<>& OnStageFinished() override { return onStageFinished; }
  Engine::Event<>& OnRoomStarted() override { return onRoomStarted; }
  Engine::Event<>& OnEncounterStarted() override { return onEncounterStarted; }
  Engine::Event<bool>& OnRoomFinished() override { return onRoomFinished; }
  StageList GetCompleteStageList() const override { return {}; }
  std::shared_ptr<StageConfig> CurrentStageConfig() const override { return nullptr; }
  bool DebugAutoPlay() const override { return false; }
  void SetDebugAutoPlay(bool) override {}
  bool IsOnFirstRoom() const override { return true; }
  bool IsOnLastRoom() const override { return true; }
  DataStructures::MultiBaseInt CurrentRoomIndex() const override { return 0; }
  DataStructures::MultiBaseInt LastRoomIndex() const override { return 0; }
  const EndGameInfoViewText& EndGameInfoText() const override { return endGameInfoText; }
  const RoomArgs& CurrentRoom() const override { throw std::runtime_error("The stand-in stage service has no room"); }
  std::shared_ptr<StageConfig> GetStageConfig(const std::string& key) const override {
    throw std::out_of_range("The stand-in stage service has no stage " + key);
  }
  bool TryGetStageRewardsConfig(const std::string& key, StageRewardsRemoteConfig& rewardConfig) const override {
    auto found = rewardPacks.find(key);
    if (found == rewardPacks.end()) return false;
    rewardConfig = found->second;
    return true;
  }
  void StartStage() override {}
  void StartEncounter() override {}
  void AbandonStage() override {
    if (onAbandon) onAbandon();
  }
  void StartRoom() override {}
  void FinishRoom(bool) override {}
  Engine::Task<void> TryGivePreviousRunStageRewards() override {
    if (givePreviousRunRewards) std::exchange(givePreviousRunRewards, nullptr)();
    return Engine::Tasks::CompletedTask();
  }
  float CumulativePlayerDamageReceived() const override { return 0.0f; }
  float CumulativeEnemyDamageReceived() const override { return 0.0f; }

  // Tests raise it to end the encounter.
  Engine::Event<> onEncounterFinished;
  Engine::Event<> onStageStarted;
  Engine::Event<> onStageFinished;
  Engine::Event<> onRoomStarted;
  Engine::Event<> onEncounterStarted;
  Engine::Event<bool> onRoomFinished;
  EndGameInfoViewText endGameInfoText;

  std::vector<Report> reports;
  // Called when the stage is abandoned (the pause popup's home button).
  std::function<void()> onAbandon;
  // What handing out the last run's rewards does, once (the hub's tests grant them here).
  std::function<void()> givePreviousRunRewards;
  // The stages' reward packs by stage id (the stage list's tests give them here).
  std::map<std::string, StageRewardsRemoteConfig> rewardPacks;
};

}  // namespace Vantorel::Testing
