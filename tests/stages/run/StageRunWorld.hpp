#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "battle/units/BoardUnitsService.hpp"
#include "battle/units/EntityService.hpp"
#include "platform/core/Scene.hpp"
#include "platform/log/Log.hpp"
#include "stages/cards/CardService.hpp"
#include "stages/grid/GridService.hpp"
#include "stages/grid/MergeService.hpp"
#include "stages/progression/ChapterService.hpp"
#include "stages/run/StageController.hpp"
#include "stages/run/StageService.hpp"
#include "stages/run/SummonService.hpp"
#include "tests/stages/rewards/RewardsWorld.hpp"
#include "tests/stages/run/RecordingScreenFlow.hpp"
#include "tests/support/remote_config/FakeRemoteConfig.hpp"

namespace Vantorel::Testing::Stages::Run {

// The stage run as start-up will make it, over the game's content and one save file: the
// rewards world (persistent data, credits, shop, rewards), the card service with the shipped
// cards and deck, the chapter service, the real battle (board units, entities), the gameplay
// states, the stage, summon, grid and merge services, and a recording screen flow. The stage
// rewards are 10 soft currency per run scaled by [0.2, 0.5, 1.0] and a chest of 5 hard currency
// for a won Stage_01.
class StageRunWorld {
 public:
  using States = Vantorel::GameStatesService<Vantorel::GameStateNames>;
  using Team = Vantorel::Core::Units::Teams::Teams;

  // With the first-time flow complete, Chapter_01's Stage_01 is selected; otherwise the chapter
  // service selects the first-time stage by itself.
  explicit StageRunWorld(bool ftueCompleted = true);
  ~StageRunWorld();
  StageRunWorld(const StageRunWorld&) = delete;
  StageRunWorld& operator=(const StageRunWorld&) = delete;

  Vantorel::Testing::EngineHost& Host() { return rewards.bed.Host(); }
  // Plays `stage` next, as if the player had picked it in Chapter_01 under the id `stageId`.
  void Select(std::shared_ptr<Vantorel::StageConfig> stage, const std::string& stageId = "Stage_01");
  std::shared_ptr<Vantorel::StageConfig> LoadStage(const std::string& address);
  // A new stage with the first rooms of `from` (same deck and profile); its rooms and their
  // encounters are the test's to change.
  std::shared_ptr<Vantorel::StageConfig> CopyStage(const Vantorel::StageConfig& from, int roomCount);
  static std::shared_ptr<Vantorel::EncounterConfig> CopyEncounter(const Vantorel::EncounterConfig& from);

  // Loads the gameplay scene (additively) and steps until its controller has started.
  void LoadGameplayScene();
  void UnloadGameplayScene();
  Vantorel::StageController& Controller() const { return *controller; }

  // Steps until the current state is `state`; false after maxFrames.
  bool StepUntilState(Vantorel::GameStateNames state, int maxFrames = 600);
  // Summons from the deck until no summon is left in the room; false when one is refused.
  bool SummonAll();
  // Presses the start-fight button and steps until the room is decided.
  void Fight(int maxFrames = 20000);
  // Plays as the summon popup does: summons from the deck while the room grants summons and,
  // while the encounter's debugAutoPlay is set, starts the fight once the summons are spent.
  // Steps until the stage has finished; false after maxFrames.
  bool AutoPlayUntilFinished(int maxFrames = 60000);
  // The components in every loaded scene, the tasks waiting on the frame loop and the handlers on
  // the long-lived services' events: what a finished stage must not leave behind.
  size_t LiveObjects();

  std::vector<std::string> EventNames() const;
  // ",EquippedCard_NRL_1=<name>_<rank>_<level>,..." for the deck's cards, as "StageFinished" ends.
  std::string EquippedCardsText() const;
  std::vector<std::string> ErrorLines() const;

  Vantorel::Testing::Stages::RewardsWorld rewards;
  mutable Engine::ScopedLogCapture engineLog;
  std::shared_ptr<Vantorel::Testing::Gacha::FakeRemoteConfig> remote = std::make_shared<Vantorel::Testing::Gacha::FakeRemoteConfig>();
  std::shared_ptr<Vantorel::CardService> cards;
  std::shared_ptr<Vantorel::ChapterService> chapters;
  std::shared_ptr<Vantorel::Core::Units::BoardUnitsService> units =
      std::make_shared<Vantorel::Core::Units::BoardUnitsService>();
  std::shared_ptr<Vantorel::Core::Entities::EntityService> entities;
  std::shared_ptr<States> states;
  std::shared_ptr<Vantorel::StageService> stage;
  std::shared_ptr<Vantorel::SummonService> summons;
  std::shared_ptr<Vantorel::GridService> grids = std::make_shared<Vantorel::GridService>();
  std::shared_ptr<Vantorel::MergeService> merge;
  std::shared_ptr<RecordingScreenFlow> screens = std::make_shared<RecordingScreenFlow>();

  // Every state the machine stored, in order.
  std::vector<int> stateSequence;
  int stagesFinished = 0;

 private:
  Engine::Scene scene;
  Vantorel::StageController* controller = nullptr;
};

}  // namespace Vantorel::Testing::Stages::Run
