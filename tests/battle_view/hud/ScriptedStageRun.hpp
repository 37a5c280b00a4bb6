/*
 * Supplies the hud tests with surroundings for a battle screen that they can steer by hand. The
 * fixture builds a stage service, gameplay states, device data and a screen flow, registers them
 * and marks the services as initialised before the test body runs. A test then writes the room
 * index or end snapshot straight into the stage service and enters states with SetState. The two
 * are independent here, so the test itself must change them in a sensible order.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "stages/run/EndGameInfoViewText.hpp"
#include "stages/run/RoomGameState.hpp"
#include "stages/run/StageConfig.hpp"
#include "tests/meta_view/support/MemoryPersistentData.hpp"
#include "tests/presentation/views/FakeScreenFlow.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/battle/SilentLogger.hpp"

namespace Vantorel::Testing::Hud {

// A stage run the test drives: the stage (a number of empty rooms), the room index, the end
// snapshot and auto-play are set by hand; starting an encounter is counted.
class ScriptedStageService final : public IStageService {
 public:
  // Replaces the stage with one of roomCount default-built rooms. The count must not be negative,
  // because the cast to size_t would ask for a huge number of rooms. roomIndex stays as it was, so
  // a test that shrinks the stage has to set it again.
  void SetStage(int roomCount) {
    stage = std::make_shared<StageConfig>();
    stage->rooms.resize(static_cast<size_t>(roomCount));
  }

  // The events are handed out to subscribers, but nothing in this class raises them: setting
  // roomIndex or calling StartStage notifies nobody.
  Engine::Event<>& OnStageStarted() override { return stageStarted; }
  Engine::Event<>& OnStageFinished() override { return stageFinished; }
  Engine::Event<>& OnRoomStarted() override { return roomStarted; }
  Engine::Event<>& OnEncounterStarted() override { return encounterStarted; }
  Engine::Event<>& OnEncounterFinished() override { return encounterFinished; }
  Engine::Event<bool>& OnRoomFinished() override { return roomFinished; }
  StageList GetCompleteStageList() const override { return stage ? StageList{stage} : StageList{}; }
  std::shared_ptr<StageConfig> CurrentStageConfig() const override { return stage; }
  bool DebugAutoPlay() const override { return autoPlay; }
  void SetDebugAutoPlay(bool value) override { autoPlay = value; }
  bool IsOnFirstRoom() const override { return roomIndex == 0; }
  // With five rooms this is true at roomIndex 4. Without a stage it is false, and LastRoomIndex
  // then gives -1.
  bool IsOnLastRoom() const override { return stage && roomIndex + 1 == static_cast<int>(stage->rooms.size()); }
  DataStructures::MultiBaseInt CurrentRoomIndex() const override { return roomIndex; }
  DataStructures::MultiBaseInt LastRoomIndex() const override { return stage ? static_cast<int>(stage->rooms.size()) - 1 : -1; }
  const EndGameInfoViewText& EndGameInfoText() const override { return endGameInfo; }
  // Needs SetStage to have run first. An index outside the rooms makes at() throw
  // std::out_of_range.
  const RoomArgs& CurrentRoom() const override { return stage->rooms.at(static_cast<size_t>(roomIndex)); }
  std::shared_ptr<StageConfig> GetStageConfig(const std::string& key) const override {
    throw std::out_of_range("no stage " + key);
  }
  bool TryGetStageRewardsConfig(const std::string&, StageRewardsRemoteConfig&) const override { return false; }
  void StartStage() override {}
  void StartEncounter() override { ++encountersStarted; }
  void AbandonStage() override {}
  void StartRoom() override {}
  void FinishRoom(bool) override {}
  Engine::Task<void> TryGivePreviousRunStageRewards() override { return Engine::Tasks::CompletedTask(); }
  float CumulativePlayerDamageReceived() const override { return 0; }
  float CumulativeEnemyDamageReceived() const override { return 0; }
  void IncrementCumulativeDamageReceived(Core::Units::Teams::Teams, float) override {}

  std::shared_ptr<StageConfig> stage;
  int roomIndex = 0;
  bool autoPlay = false;
  int encountersStarted = 0;
  EndGameInfoViewText endGameInfo;
  Engine::Event<> stageStarted, stageFinished, roomStarted, encounterStarted, encounterFinished;
  Engine::Event<bool> roomFinished;
};

// A gameplay state that only carries its controls.
class PlainRoomState final : public RoomGameState {
 public:
  explicit PlainRoomState(StateInteractionDefinition definition) : definition_(definition) {}
  StateInteractionDefinition InteractionDefinition() const override { return definition_; }

 private:
  StateInteractionDefinition definition_;
};

// The battle screen's services: the scripted stage, the nine gameplay states with their usual
// controls, device data and a screen flow without transitions; all started.
struct StageRunFixture {
  StageRunFixture() {
    using S = GameStateNames;
    using D = StateInteractionDefinition;
    GameStatesService<GameStateNames>::StateMap map;
    // These six states offer no controls; the three below each carry the definition for their own
    // phase.
    for (S name : {S::StageSetup, S::RoomSetup, S::RoomDefeat, S::RoomVictory, S::StageDefeat, S::StageVictory}) {
      map[name] = std::make_shared<PlainRoomState>(D::None);
    }
    map[S::PlayerSummonPreparation] = std::make_shared<PlainRoomState>(D::PreparationSummon);
    map[S::PlayerGridPreparation] = std::make_shared<PlainRoomState>(D::PreparationGrid);
    map[S::Combat] = std::make_shared<PlainRoomState>(D::Combat);
    states = GameStatesService<GameStateNames>::Create(std::move(map), std::make_shared<SilentLogger>());
    ServiceLocator::GameServices::RegisterService<GameStatesService<GameStateNames>>(states);
    ServiceLocator::GameServices::RegisterService<IStageService>(stage);
    ServiceLocator::GameServices::RegisterService<BrannicGames::IPersistentData>(data);
    ServiceLocator::GameServices::RegisterService<BrannicGames::ScreenFlow::IScreenFlowController>(screenFlow);
    // Comes last, so that code waiting for the services to start finds them registered.
    ServiceLocator::GameServices::SetInitialized();
  }

  // The returned task is dropped, not awaited. Tests read the effect straight after the call,
  // without a frame in between.
  void SetState(GameStateNames state) { states->SetState(state).Forget(); }

  // Declared first and so destroyed last: the host goes while the scope still stands. The member
  // initialisers run before the constructor body, which is why it can register stage, data and
  // screenFlow.
  ScopedGameServices services;
  EngineHost host;
  std::shared_ptr<ScriptedStageService> stage = std::make_shared<ScriptedStageService>();
  // Device data in memory, for the first-time flow's step.
  std::shared_ptr<MetaView::MemoryPersistentData> data = std::make_shared<MetaView::MemoryPersistentData>();
  std::shared_ptr<ViewsTest::FakeScreenFlow> screenFlow = std::make_shared<ViewsTest::FakeScreenFlow>();
  std::shared_ptr<GameStatesService<GameStateNames>> states;
};

}  // namespace Vantorel::Testing::Hud
