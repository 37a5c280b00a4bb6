#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app_core/data_structures/MultiBaseInt.hpp"
#include "battle/teams/Teams.hpp"
#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel {

// The stage-side types the interface hands out; the stages define them (stages/run). A caller
// that reads their members includes their headers.
class StageConfig;
struct RoomArgs;
struct EndGameInfoViewText;
struct StageRewardsRemoteConfig;

// The stage run in progress: which stage and room are played, the damage each team has taken,
// the run's six events, and its start, rooms, encounters, end and abandon. The battle uses the
// damage counter and OnEncounterFinished; the stage controller, the summon service and the
// battle screens use the rest. Main thread only.
class IStageService {
 public:
  using StageList = std::vector<std::shared_ptr<StageConfig>>;

  virtual ~IStageService() = default;

  // Raised by StartStage.
  virtual Engine::Event<>& OnStageStarted() = 0;
  // Raised last when a stage has finished (won, lost or abandoned).
  virtual Engine::Event<>& OnStageFinished() = 0;
  // Raised by StartRoom: the room's summons are granted on it.
  virtual Engine::Event<>& OnRoomStarted() = 0;
  // Raised by StartEncounter: the fight begins on it.
  virtual Engine::Event<>& OnEncounterStarted() = 0;
  // Raised when an encounter ends, before the game state leaves Combat: effects that run for a
  // while end with it.
  virtual Engine::Event<>& OnEncounterFinished() = 0;
  // Raised when a room is decided (true: won), after the state change. On a won room that was
  // not the last, the room index already names the next room.
  virtual Engine::Event<bool>& OnRoomFinished() = 0;

  // Every loaded stage configuration, in loaded order (a new list).
  virtual StageList GetCompleteStageList() const = 0;
  // The stage the chapter service selected last; none when nothing is selected.
  virtual std::shared_ptr<StageConfig> CurrentStageConfig() const = 0;
  // Copied from the current encounter's configuration; the summon popup starts the fight by
  // itself while it is set.
  virtual bool DebugAutoPlay() const = 0;
  virtual void SetDebugAutoPlay(bool value) = 0;
  virtual bool IsOnFirstRoom() const = 0;
  virtual bool IsOnLastRoom() const = 0;
  virtual DataStructures::MultiBaseInt CurrentRoomIndex() const = 0;
  // The current stage's number of rooms minus 1.
  virtual DataStructures::MultiBaseInt LastRoomIndex() const = 0;
  // The snapshot of the last finished stage.
  virtual const EndGameInfoViewText& EndGameInfoText() const = 0;
  // The current stage's room at the room index. std::runtime_error without a selected stage,
  // std::out_of_range when the index is outside its rooms.
  virtual const RoomArgs& CurrentRoom() const = 0;
  // The first loaded stage whose asset name is `key`; std::out_of_range when none is.
  virtual std::shared_ptr<StageConfig> GetStageConfig(const std::string& key) const = 0;
  // The reward pack of the stage with id `key`.
  virtual bool TryGetStageRewardsConfig(const std::string& key, StageRewardsRemoteConfig& rewardConfig) const = 0;

  // Zeroes the damage counters, sends "StageStarted" and raises OnStageStarted.
  virtual void StartStage() = 0;
  virtual void StartEncounter() = 0;
  // Sends "StageFinished" with the result "A" and finishes the stage as lost.
  virtual void AbandonStage() = 0;
  virtual void StartRoom() = 0;
  // Decides the room: runs on by itself; its failures reach the log.
  virtual void FinishRoom(bool won) = 0;
  // Hands the rewards kept from the last run to the rewards service; runs on by itself. The
  // task completes once they are given (each is saved before it counts as given), so the hub
  // can show them after; it never fails (failures reach the log).
  virtual Engine::Task<void> TryGivePreviousRunStageRewards() = 0;

  virtual float CumulativePlayerDamageReceived() const = 0;
  virtual float CumulativeEnemyDamageReceived() const = 0;
  // Adds to the damage taken by a team during the stage: Player and Enemies have a counter
  // each; any other team changes nothing.
  virtual void IncrementCumulativeDamageReceived(Core::Units::Teams::Teams team, float increment) = 0;
};

}  // namespace Vantorel
