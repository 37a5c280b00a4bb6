/*
 * Builds a complete stage run for tests by creating the services one after another, registering
 * each with GameServices and waiting on the rewards world's test bed for the asynchronous ones.
 * The order matters, since later services are built from earlier ones: the stage service takes the
 * states and the remote config, and the summon service takes the stage service and the units.
 * Tests then pick a stage, load the gameplay scene and step the host frame by frame, while the
 * world counts finished stages and records state changes. The destructor unloads the scene again.
 */
#include "tests/stages/run/StageRunWorld.hpp"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/cards/UnitCard.hpp"
#include "platform/async/Scheduler.hpp"
#include "services/analytics/GameAnalytics.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "stages/run/EncounterConfig.hpp"
#include "stages/run/GameplayStateMap.hpp"
#include "stages/run/ISummonService.hpp"
#include "stages/run/IGameplayScreenFlow.hpp"
#include "stages/grid/IGridService.hpp"
#include "stages/grid/IMergeService.hpp"
#include "tests/stages/support/CardsWorld.hpp"

namespace Vantorel::Testing::Stages::Run {
namespace {

using ServiceLocator::GameServices;
using Vantorel::GameStateNames;

// Only Stage_01 has an entry, and StageServiceTests relies on that when it expects a single reward
// config for Chapter_01. Its override list is empty, so the shared percentages apply: a share of
// 0.5 turns the 10 SoftCurrency into 5.
constexpr const char* kStageRewards = R"({
  "RoomCompletionRewardPercentages": [0.2, 0.5, 1.0],
  "StageIdToRewardPackConfigsDict": {
    "Stage_01": {"RoomCompletionRewardPercentagesOverride": [],
                 "StageChestReward": {"Id": "chest_01", "CreditsToAdd": [{"Name": "HardCurrency", "Amount": 5}], "Placement": "StageChest"},
                 "RecurringStageReward": {"Id": "run_01", "CreditsToAdd": [{"Name": "SoftCurrency", "Amount": 10}], "Placement": "StageReward"}}
  }})";

}  // namespace

StageRunWorld::StageRunWorld(bool ftueCompleted) {
  auto& bed = rewards.bed;
  if (ftueCompleted) Vantorel::FTUEHelper::SetFTUECompleted();
  // The remote values are filled in before the config is registered and before the services that
  // take it are created, so they find the test's values from the start.
  remote->values["CardProgression"] = Vantorel::Testing::Stages::CardsWorld::DefaultCardProgression();
  remote->values["StageRewardsRemoteConfig"] = kStageRewards;
  GameServices::RegisterService<BrannicGames::Firebase::IRemoteConfig>(remote);

  // The card service is registered before its Setup runs, and both are finished before the chapter
  // service is created.
  cards = bed.Await(Vantorel::CardService::Create());
  GameServices::RegisterService<Vantorel::ICardService>(cards);
  bed.Await(cards->Setup());
  chapters = bed.Await(Vantorel::ChapterService::Create(), 600);
  GameServices::RegisterService<Vantorel::IChapterService>(chapters);

  GameServices::RegisterService<Vantorel::Core::Units::IBoardUnitsService>(units);
  auto createdEntities = Vantorel::Core::Entities::EntityService::Create();
  entities = bed.Await(createdEntities);
  GameServices::RegisterService<Vantorel::Core::Entities::IEntityService>(entities);

  states = States::Create(Vantorel::CreateGameplayStateMap(), rewards.logger);
  // Attached before the stage service and the scene exist, so the state changes they cause end up
  // in stateSequence. The handler captures this, which is one reason the world must not be copied
  // or moved.
  states->OnStateChanged.Add([this](GameStateNames state, const std::shared_ptr<Vantorel::IGameState>&) {
    stateSequence.push_back(static_cast<int>(state));
  });
  GameServices::RegisterService<States>(states);
  GameServices::RegisterService<Vantorel::IGameplayScreenFlow>(screens);

  stage = bed.Await(Vantorel::StageService::Create(states, *remote));
  // Counts over the whole life of the world and is not reset between stages, so a test playing
  // several stages has to compare with an earlier value.
  stage->OnStageFinished().Add([this] { ++stagesFinished; });
  GameServices::RegisterService<Vantorel::IStageService>(stage);
  // Takes the same units object that was registered above, so units summoned here are the ones the
  // rest of the battle sees.
  summons = std::make_shared<Vantorel::SummonService>(stage, units);
  GameServices::RegisterService<Vantorel::ISummonService>(summons);
  GameServices::RegisterService<Vantorel::IGridService>(grids);
  merge = bed.Await(Vantorel::MergeService::Create());
  GameServices::RegisterService<Vantorel::IMergeService>(merge);

  // Needs the chapters loaded above. Without the completed flow the selection is left alone,
  // because setting it here would replace the first-time stage the chapter service chose.
  if (ftueCompleted) {
    chapters->SetLastSelectedChapterConfig(chapters->GetChapterConfig("Chapter_01"));
    chapters->SetLastSelectedStageConfig(chapters->GetStageConfigFromChapter("Chapter_01", "Stage_01"));
  }
  GameServices::SetInitialized();
}

// A scene that fails to unload fails the test; thrown from the destructor it would end the program.
StageRunWorld::~StageRunWorld() {
  try {
    // Members are destroyed after this body, so the scene comes down while the services and the
    // host are still alive.
    UnloadGameplayScene();
  } catch (const std::exception& error) {
    ADD_FAILURE() << "the gameplay scene did not unload: " << error.what();
  }
}

// Puts the given config into the chapter's reference for stageId and selects that reference along
// with the chapter. An unknown id throws before anything is changed. The config stays shared with
// the caller.
void StageRunWorld::Select(std::shared_ptr<Vantorel::StageConfig> stageConfig, const std::string& stageId) {
  auto reference = chapters->GetStageConfigFromChapter("Chapter_01", stageId);
  if (!reference) throw std::out_of_range("Chapter_01 has no stage " + stageId);
  reference->config = std::move(stageConfig);
  chapters->SetLastSelectedChapterConfig(chapters->GetChapterConfig("Chapter_01"));
  chapters->SetLastSelectedStageConfig(reference);
}

std::shared_ptr<Vantorel::StageConfig> StageRunWorld::LoadStage(const std::string& address) {
  return rewards.bed.Await(Host().Content().LoadAssetAsync<Vantorel::StageConfig>(address));
}

// Fetches rooms 0 to roomCount - 1 with at(), so roomCount must not exceed the number of rooms in
// the source; zero gives a stage without rooms.
std::shared_ptr<Vantorel::StageConfig> StageRunWorld::CopyStage(const Vantorel::StageConfig& from, int roomCount) {
  auto copy = std::make_shared<Vantorel::StageConfig>();
  copy->id = from.id;
  copy->cardDeckConfig = from.cardDeckConfig;
  copy->profileId = from.profileId;
  for (int room = 0; room < roomCount; ++room) {
    Vantorel::RoomArgs args = from.Rooms().at(static_cast<size_t>(room));
    // Copying the room arguments alone would leave the encounter shared with the source stage, and
    // a test changing it would change the loaded asset too.
    args.encounter = CopyEncounter(*args.encounter);
    copy->rooms.push_back(args);
  }
  return copy;
}

// Copies field by field, so a field added to EncounterConfig has to be added here as well or the
// copy keeps its default.
std::shared_ptr<Vantorel::EncounterConfig> StageRunWorld::CopyEncounter(const Vantorel::EncounterConfig& from) {
  auto copy = std::make_shared<Vantorel::EncounterConfig>();
  copy->winCondition = from.winCondition;
  copy->winConditionUnitConfig = from.winConditionUnitConfig;
  copy->baseMaxSummonCount = from.baseMaxSummonCount;
  copy->summonDrawCount = from.summonDrawCount;
  copy->useMockPlayerUnits = from.useMockPlayerUnits;
  copy->mockPlayerUnitsConfigs = from.mockPlayerUnitsConfigs;
  copy->useMockEnemyUnits = from.useMockEnemyUnits;
  copy->mockEnemyUnitsConfigs = from.mockEnemyUnitsConfigs;
  copy->debugAutoPlay = from.debugAutoPlay;
  return copy;
}

void StageRunWorld::LoadGameplayScene() {
  auto load = Host().Scenes().LoadSceneAsync("GameplayScene", Engine::LoadSceneMode::Additive);
  scene = rewards.bed.Await(load);
  for (Engine::GameObject* root : scene.GetRootGameObjects()) {
    if (auto* found = root->GetComponentInChildren<Vantorel::StageController>(true)) controller = found;
  }
  // Stops here with a clear message, because Controller() and Fight() dereference the pointer
  // without checking it.
  if (!controller) throw std::logic_error("the gameplay scene holds no stage controller");
  Host().StepFrame();
}

void StageRunWorld::UnloadGameplayScene() {
  // Lets a test unload the scene itself: the destructor's later call, or a call with no scene
  // loaded, returns at once.
  if (!scene.IsValid() || !scene.isLoaded()) return;
  // The controller belongs to the scene, so the pointer is dropped before the scene goes.
  controller = nullptr;
  auto unload = Host().Scenes().UnloadSceneAsync(scene);
  rewards.bed.Await(unload);
  scene = Engine::Scene();
}

bool StageRunWorld::StepUntilState(GameStateNames state, int maxFrames) {
  // A negative result means the frames ran out before the condition held.
  return Host().StepUntil([&] { return states->CurrentState() == state; }, maxFrames) >= 0;
}

bool StageRunWorld::SummonAll() {
  while (summons->HasSummonsLeft()) {
    auto deck = cards->GetCurrentDeck().Cards();
    // Picks the card by the number of summons left, so successive summons use different cards:
    // with 3 left and a deck of five, slots 3, 2 and 1. The deck must not be empty.
    const auto card = deck.at(static_cast<size_t>(summons->RemainingSummonsCount()) % deck.size());
    auto summon = summons->TrySummonUnit(card);
    // Each summon gets up to 600 frames, and its result is read only once it has completed.
    if (Host().StepUntil([&] { return summon.IsCompleted(); }, 600) < 0 || !summon.GetResult()) return false;
  }
  return true;
}

// Needs the gameplay scene loaded. It returns nothing, so the test checks the outcome itself.
void StageRunWorld::Fight(int maxFrames) {
  stage->StartEncounter();
  Host().StepUntil([&] { return controller->IsRoomFinished; }, maxFrames);
}

bool StageRunWorld::AutoPlayUntilFinished(int maxFrames) {
  // The counter may already include earlier stages, so only an increase from here on ends the run.
  const int finishedBefore = stagesFinished;
  int nextCard = 0;
  return Host().StepUntil(
             [&] {
               if (stagesFinished > finishedBefore) return true;
               const GameStateNames state = states->CurrentState();
               if (state == GameStateNames::PlayerSummonPreparation && summons->HasSummonsLeft() &&
                   !summons->IsTryingToSummonUnit()) {
                 auto deck = cards->GetCurrentDeck().Cards();
                 // The condition cannot wait for the summon, so the task is let go and the
                 // IsTryingToSummonUnit check holds back the next one until it is done. Cards go
                 // round the deck in order: with five cards, slots 0 to 4 and then 0 again.
                 summons->TrySummonUnit(deck.at(static_cast<size_t>(nextCard++) % deck.size())).Forget();
               } else if (state == GameStateNames::PlayerGridPreparation && stage->DebugAutoPlay()) {
                 stage->StartEncounter();
               }
               return false;
             },
             maxFrames) >= 0;
}

// The sum is meant for comparing two moments, not for reading on its own: the world's own state
// listener is already part of it. With no current scheduler the waiting tasks count as 0.
size_t StageRunWorld::LiveObjects() {
  const Engine::Scheduler* scheduler = Engine::Scheduler::Current();
  return Host().Scenes().FindObjectsOfType<Engine::Component>(true).size() +
         (scheduler ? scheduler->PendingCount() : 0) + states->OnStateChanged.Count() +
         stage->OnRoomFinished().Count() + stage->OnEncounterStarted().Count() + stage->OnEncounterFinished().Count() +
         stage->OnRoomStarted().Count() + stage->OnStageStarted().Count() + summons->OnUnitSummoned().Count() +
         units->OnUnitRegistered().Count() + units->OnUnitDeregistered().Count() + grids->OnNewGridControllerSet().Count();
}

// Every entry starts with a comma and slots count from 1, so the text can be appended directly to
// the last parameter of an expected event.
std::string StageRunWorld::EquippedCardsText() const {
  std::string text;
  int slot = 0;
  for (const auto& card : cards->GetCurrentDeck().Cards()) {
    text += ",EquippedCard_NRL_" + std::to_string(++slot) + "=" +
            Vantorel::GameAnalytics::EquippedCardText(card->CardConfig()->Name(), card->PlayerCardRank(),
                                                      card->PlayerCardLevel());
  }
  return text;
}

std::vector<std::string> StageRunWorld::EventNames() const {
  std::vector<std::string> names;
  for (const auto& event : rewards.bed.analytics->events) names.push_back(event.Name);
  return names;
}

// Groups lines by source and level, not by time: the logger's errors, its exceptions, then the
// engine's errors and exceptions. One empty list therefore shows that neither log reported a
// problem.
std::vector<std::string> StageRunWorld::ErrorLines() const {
  std::vector<std::string> lines = rewards.logger->Lines(Vantorel::Testing::RecordingLogger::Level::Error);
  for (const auto& line : rewards.logger->Lines(Vantorel::Testing::RecordingLogger::Level::Exception)) lines.push_back(line);
  for (auto type : {Engine::LogType::Error, Engine::LogType::Exception}) {
    for (const auto& line : engineLog->Messages(type)) lines.push_back(line);
  }
  return lines;
}

}  // namespace Vantorel::Testing::Stages::Run
