#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "platform/async/Task.hpp"
#include "stages/run/EndGameInfoViewText.hpp"
#include "stages/run/StageConfig.hpp"
#include "stages/run/StageRewardsController.hpp"
#include "stages/run/StageStatus.hpp"

namespace Vantorel {

// The record of the stage run in progress: the stage the chapter service selected, its current
// room and the damage each team took. It announces the run's phases, moves the game state at
// the end of each room, finishes the stage (rewards, chapter progress, resets) and sends the
// stage analytics. Registered by start-up as IStageService. Main thread only.
class StageService final : public IStageService, public std::enable_shared_from_this<StageService> {
 public:
  using States = GameStatesService<GameStateNames>;

  enum class StageFinishedState : int32_t { Abandon = 0, Defeat = 1, Victory = 2 };
  // "A", "D" and "V"; "ERROR" for any other value.
  static std::string StageFinishedStateText(StageFinishedState state);

  // Loads every "StageConfigs" asset, sorted by asset name. A failed load fails the task.
  static Engine::Task<std::shared_ptr<StageService>> Create(std::shared_ptr<States> gameStatesService,
                                                            BrannicGames::Firebase::IRemoteConfig& remoteConfig);
  // Without loading: the stages given, in that order (tests and tools).
  static std::shared_ptr<StageService> CreateWithStages(std::shared_ptr<States> gameStatesService,
                                                        BrannicGames::Firebase::IRemoteConfig& remoteConfig,
                                                        StageList stages);

  Engine::Event<>& OnStageStarted() override { return onStageStarted; }
  Engine::Event<>& OnStageFinished() override { return onStageFinished; }
  Engine::Event<>& OnRoomStarted() override { return onRoomStarted; }
  Engine::Event<>& OnEncounterStarted() override { return onEncounterStarted; }
  Engine::Event<>& OnEncounterFinished() override { return onEncounterFinished; }
  Engine::Event<bool>& OnRoomFinished() override { return onRoomFinished; }

  StageList GetCompleteStageList() const override { return stageList; }
  std::shared_ptr<StageConfig> CurrentStageConfig() const override;
  bool DebugAutoPlay() const override { return debugAutoPlay; }
  void SetDebugAutoPlay(bool value) override { debugAutoPlay = value; }
  bool IsOnFirstRoom() const override { return currentRoomIndex == 0; }
  bool IsOnLastRoom() const override { return currentRoomIndex >= LastRoomIndex(); }
  DataStructures::MultiBaseInt CurrentRoomIndex() const override { return currentRoomIndex; }
  DataStructures::MultiBaseInt LastRoomIndex() const override;
  const EndGameInfoViewText& EndGameInfoText() const override { return endGameInfoText; }
  const RoomArgs& CurrentRoom() const override;
  std::shared_ptr<StageConfig> GetStageConfig(const std::string& key) const override;
  bool TryGetStageRewardsConfig(const std::string& key, StageRewardsRemoteConfig& rewardConfig) const override {
    return rewardsController.TryGetConfigForStage(key, rewardConfig);
  }

  void StartStage() override;
  void StartEncounter() override { onEncounterStarted.Invoke(); }
  void AbandonStage() override;
  void StartRoom() override { onRoomStarted.Invoke(); }
  void FinishRoom(bool won) override;
  Engine::Task<void> TryGivePreviousRunStageRewards() override;

  float CumulativePlayerDamageReceived() const override { return cumulativePlayerDamageReceived; }
  float CumulativeEnemyDamageReceived() const override { return cumulativeEnemyDamageReceived; }
  void IncrementCumulativeDamageReceived(Core::Units::Teams::Teams team, float increment) override;

  // The stage being played as the analytics report it.
  StageStatus GetCurrentStageStatus() const;

 private:
  StageService(std::shared_ptr<States> gameStatesService, BrannicGames::Firebase::IRemoteConfig& remoteConfig);

  Engine::Task<void> FinishRoomSteps(bool won);
  Engine::Task<void> AdvanceToNextRoom();
  Engine::Task<void> AdvanceStage();
  void FinishStage(bool won);
  void SendStageFinished(StageFinishedState result) const;

  std::shared_ptr<States> gameStatesService;
  int32_t currentRoomIndex = 0;
  EndGameInfoViewText endGameInfoText;
  StageList stageList;
  StageRewardsController rewardsController;
  float cumulativePlayerDamageReceived = 0.0f;
  float cumulativeEnemyDamageReceived = 0.0f;
  bool debugAutoPlay = false;

  Engine::Event<> onStageStarted;
  Engine::Event<> onStageFinished;
  Engine::Event<> onRoomStarted;
  Engine::Event<> onEncounterStarted;
  Engine::Event<> onEncounterFinished;
  Engine::Event<bool> onRoomFinished;
};

}  // namespace Vantorel
