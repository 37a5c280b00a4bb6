/*
 * Carries a stage run through its rooms and closes it. FinishRoom starts an unawaited chain that
 * moves on to the next room, wins the stage or loses it; the last two, and AbandonStage, end in
 * FinishStage, which caches rewards, takes the end text and resets the run. These paths share the
 * room index and the two damage totals, so whatever reports the room has to run before FinishStage
 * clears the index. The stage being played is not stored here but asked of the chapter service at
 * each use.
 */
#include "stages/run/StageService.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "app_core/constants/GameConstants.hpp"
#include "app_core/logger/GameLogTags.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "platform/async/Async.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/log/Log.hpp"
#include "services/analytics/GameAnalytics.hpp"
#include "stages/progression/ChapterCompletionWatch.hpp"
#include "stages/progression/ChapterConfig.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "stages/progression/IChapterService.hpp"
#include "stages/progression/SagaMapFeedbackHelper.hpp"
#include "stages/run/RunLog.hpp"

namespace Vantorel {
namespace {

using ServiceLocator::GameServices;
using Core::Units::Teams::Teams;

constexpr const char* kFtueStageId = "FTUEStage";
// SendStageFinished passes the slots to analytics as five separate arguments by fixed index, so a
// smaller value would read past the end of its vector.
constexpr int kEquippedCardCount = 5;

std::shared_ptr<IChapterService> Chapters() { return GameServices::GetService<IChapterService>(); }

void LogFailedStep(const char* stepName, std::exception_ptr failure) {
  RunLog::Error(BrannicGames::GameLogTags::STAGE,
                std::string("Finishing the room: ") + stepName + " failed: " + Engine::Log::DescribeException(failure));
}

// A step of the run's end that fails is logged and the next steps still run, so that a failed
// save or a missing service never leaves the run half finished (no reset, no end event).
template <class Step>
void RunStep(const char* stepName, Step&& step) {
  try {
    step();
  } catch (...) {
    LogFailedStep(stepName, std::current_exception());
  }
}

// The awaited steps of the same: a failure is logged and the run goes on.
Engine::Task<void> AwaitStep(const char* stepName, Engine::Task<void> step) {
  std::exception_ptr failure;
  try {
    co_await step;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) LogFailedStep(stepName, failure);
}

}  // namespace

// Gives the stage result in the form analytics receives. The final return is reached only by a
// value that none of the cases name.
std::string StageService::StageFinishedStateText(StageFinishedState state) {
  switch (state) {
    case StageFinishedState::Abandon:
      return "A";
    case StageFinishedState::Defeat:
      return "D";
    case StageFinishedState::Victory:
      return "V";
  }
  return "ERROR";
}

StageService::StageService(std::shared_ptr<States> gameStatesService, BrannicGames::Firebase::IRemoteConfig& remoteConfig)
    : gameStatesService(std::move(gameStatesService)), rewardsController(remoteConfig) {}

Engine::Task<std::shared_ptr<StageService>> StageService::Create(std::shared_ptr<States> gameStatesService,
                                                                 BrannicGames::Firebase::IRemoteConfig& remoteConfig) {
  // Owned by a shared pointer from the start, since the room steps call shared_from_this, which
  // throws without one.
  std::shared_ptr<StageService> service(new StageService(std::move(gameStatesService), remoteConfig));
  Engine::ContentDatabase* content = Engine::ContentDatabase::Current();
  if (!content) throw std::logic_error("the stage service was created before the content database");
  auto load = content->LoadAssetsAsync<StageConfig>(Constants::GameConstants::Stage::StageConfigSOLabelKey);
  StageList stages = co_await load;
  // GetStageConfig returns the first match, so a stable sort leaves equally named stages in the
  // order they were loaded.
  std::stable_sort(stages.begin(), stages.end(),
                   [](const auto& a, const auto& b) { return a->name() < b->name(); });
  service->stageList = std::move(stages);
  co_return service;
}

// Keeps the list in the order given: unlike Create, it neither loads nor sorts.
std::shared_ptr<StageService> StageService::CreateWithStages(std::shared_ptr<States> gameStatesService,
                                                             BrannicGames::Firebase::IRemoteConfig& remoteConfig,
                                                             StageList stages) {
  std::shared_ptr<StageService> service(new StageService(std::move(gameStatesService), remoteConfig));
  service->stageList = std::move(stages);
  return service;
}

// Null when there is no chapter service, no selection, or no listed stage at the selected address,
// so callers must check. A change of selection during a run changes the answer.
std::shared_ptr<StageConfig> StageService::CurrentStageConfig() const {
  auto chapters = Chapters();
  std::shared_ptr<ChapterStageReference> selected = chapters ? chapters->GetLastSelectedStageConfig() : nullptr;
  if (!selected) return nullptr;
  if (selected->config) return selected->config;
  // A selection made from a reference whose chapter has not loaded its stages: the loaded stage
  // list knows it by its address.
  for (const auto& stage : stageList) {
    if (stage->address() == selected->address) return stage;
  }
  return nullptr;
}

DataStructures::MultiBaseInt StageService::LastRoomIndex() const {
  auto stage = CurrentStageConfig();
  if (!stage) throw std::runtime_error("No stage is selected: the stage has no rooms");
  // The size is made signed before the subtraction, so a stage without rooms gives -1 instead of
  // wrapping around; three rooms give 2.
  return static_cast<int32_t>(stage->Rooms().size()) - 1;
}

const RoomArgs& StageService::CurrentRoom() const {
  auto stage = CurrentStageConfig();
  if (!stage) throw std::runtime_error("No stage is selected: there is no current room");
  // An index past the room list throws here. The local pointer ends on return, so the reference
  // holds only while something else keeps the config alive.
  return stage->Rooms().at(static_cast<size_t>(currentRoomIndex));
}

// An unknown name throws, where CurrentStageConfig would give null.
std::shared_ptr<StageConfig> StageService::GetStageConfig(const std::string& key) const {
  for (const auto& stage : stageList) {
    if (stage->name() == key) return stage;
  }
  throw std::out_of_range("No stage configuration is named " + key);
}

StageStatus StageService::GetCurrentStageStatus() const {
  // Until this step is reached the fixed stage id is reported without a chapter, whatever is
  // selected.
  if (!FTUEHelper::IsFtueStepEqualOrGreaterValue(FTUEHelper::FTUEStep::FirstGameplayOver)) {
    return StageStatus(std::string(kFtueStageId), std::nullopt, false);
  }
  auto stage = CurrentStageConfig();
  std::optional<std::string> stageId;
  if (stage) stageId = stage->Id();
  auto chapters = Chapters();
  const std::string chapterId = chapters ? chapters->GetLastSelectedChapterId() : std::string();
  // Played without a chosen chapter (a tester's start, say): no chapter and nothing completed.
  if (chapterId.empty() || !stageId) return StageStatus(stageId, std::nullopt, false);
  auto progression = chapters->GetStageProgressionFromChapter(chapterId, *stageId);
  // A stage with no progression entry counts as not completed.
  const bool completed = progression && progression->GetState() == ProgressionSystem::ProgressionState::Complete;
  return StageStatus(stageId, chapterId, completed);
}

// Clears the damage totals but not the room index, which FinishStage has already put back to 0.
// Without analytics the event is still raised.
void StageService::StartStage() {
  cumulativePlayerDamageReceived = 0.0f;
  cumulativeEnemyDamageReceived = 0.0f;
  if (auto analytics = GameServices::GetService<GameAnalytics>()) {
    const auto [stageId, chapterId, previouslyCompleted] = GetCurrentStageStatus();
    analytics->SendStageStarted(stageId, chapterId, previouslyCompleted);
  }
  onStageStarted.Invoke();
}

void StageService::IncrementCumulativeDamageReceived(Teams team, float increment) {
  if (team == Teams::Enemies) {
    cumulativeEnemyDamageReceived += increment;
  } else if (team == Teams::Player) {
    cumulativePlayerDamageReceived += increment;
  }
}

void StageService::FinishRoom(bool won) { Engine::Async::Forget(FinishRoomSteps(won)); }

Engine::Task<void> StageService::FinishRoomSteps(bool won) {
  // The task is forgotten by FinishRoom, so nobody else is bound to hold the service while the
  // steps are suspended; this copy keeps it alive until they end.
  auto self = shared_from_this();
  RunStep("OnEncounterFinished", [&] { onEncounterFinished.Invoke(); });
  if (won) {
    if (IsOnLastRoom()) {
      co_await AdvanceStage();
    } else {
      co_await AdvanceToNextRoom();
    }
    co_return;
  }
  auto defeat = AwaitStep("RoomDefeat", gameStatesService->SetState(GameStateNames::RoomDefeat));
  // Listeners hear of the lost room only once the state change has ended, whether or not it
  // failed.
  co_await defeat;
  RunStep("OnRoomFinished", [&] { onRoomFinished.Invoke(false); });
  // Must precede FinishStage, which sets the room index to 0: a loss in the third room would
  // otherwise be reported as one in the first.
  RunStep("StageFinished", [&] { SendStageFinished(StageFinishedState::Defeat); });
  FinishStage(false);
}

Engine::Task<void> StageService::AdvanceToNextRoom() {
  auto self = shared_from_this();
  auto victory = AwaitStep("RoomVictory", gameStatesService->SetState(GameStateNames::RoomVictory));
  co_await victory;
  // Moved on before the event, so listeners asking for the current room get the next one: after
  // room 0 is won they see 1. It also moves when the state change failed, as AwaitStep only logs
  // that.
  ++currentRoomIndex;
  RunStep("OnRoomFinished", [&] { onRoomFinished.Invoke(true); });
}

Engine::Task<void> StageService::AdvanceStage() {
  auto self = shared_from_this();
  auto chapters = Chapters();
  // Taken before the win is stored: the chapter played counts only when this win completes it.
  std::optional<ChapterCompletionWatch> watch;
  RunStep("ChapterCompletionWatch", [&] {
    if (chapters) watch.emplace(*chapters);
  });
  auto victory = AwaitStep("StageVictory", gameStatesService->SetState(GameStateNames::StageVictory));
  co_await victory;
  // The index is not raised on the last room: it stays within the room list for listeners and for
  // analytics, and FinishStage takes it as the last completed room.
  RunStep("OnRoomFinished", [&] { onRoomFinished.Invoke(true); });
  RunStep("StageFinished", [&] { SendStageFinished(StageFinishedState::Victory); });
  if (chapters) {
    auto stored = AwaitStep("SetLastSelectedStageCompletion", chapters->SetLastSelectedStageCompletion(true));
    // Awaited before the watch is asked, because the watch can only see the chapter as completed
    // once this win is stored.
    co_await stored;
  }
  std::optional<std::string> completedChapter;
  auto analytics = GameServices::GetService<GameAnalytics>();
  RunStep("ChapterComplete", [&] {
    if (watch) completedChapter = watch->CompletedChapterId();
    // Leaves only this step; the rest of the stage's end still runs.
    if (!completedChapter) return;
    SagaMapFeedbackHelper::SetPendingFeedback(*completedChapter);
    if (analytics) analytics->SetUserPropertyCurrentChapter(*completedChapter);
  });
  FinishStage(true);
  RunStep("ChapterComplete analytics", [&] {
    if (!analytics) return;
    if (completedChapter) analytics->SendChapterComplete(*completedChapter);
    // Asked after the win was stored, so the next stage is worked out with this one counted.
    if (chapters) analytics->SetUserPropertyCurrentChapterStage(chapters->GetCurrentChapterNextStageId());
  });
}

// Ends the run as a loss for rewards and end text, but raises neither the encounter nor the room
// event and sets no defeat state.
void StageService::AbandonStage() {
  RunStep("StageFinished", [&] { SendStageFinished(StageFinishedState::Abandon); });
  FinishStage(false);
}

void StageService::FinishStage(bool won) {
  auto stage = CurrentStageConfig();
  RunStep("CacheStageRewards", [&] {
    if (!stage) throw std::runtime_error("no stage is selected");
    // The room in play counts as completed only on a win. Losing or abandoning at index 2 passes
    // 1, and at index 0 passes -1, which earns no recurring reward.
    rewardsController.CacheStageRewards(stage->Id(), won ? currentRoomIndex : currentRoomIndex - 1, won);
  });
  RunStep("EndGameInfoText", [&] {
    const int32_t lastRoomIndex = stage ? static_cast<int32_t>(stage->Rooms().size()) - 1 : 0;
    // Taken while the room index and damage totals still describe this run. Without a stage, the
    // last room index is 0 and the name is empty.
    endGameInfoText = EndGameInfoViewText::Take(currentRoomIndex, lastRoomIndex, cumulativeEnemyDamageReceived,
                                                cumulativePlayerDamageReceived, won, stage ? stage->name() : "");
  });
  // Cleared only after the rewards and the end text have used it; the next run starts from this 0.
  currentRoomIndex = 0;
  gameStatesService->ResetStates();
  RunStep("ResetService", [&] {
    if (auto units = GameServices::GetService<Core::Units::IBoardUnitsService>()) units->ResetService();
  });
  // Raised last, so listeners find the index at 0 and the states reset, with the rewards and end
  // text already dealt with.
  RunStep("OnStageFinished", [&] { onStageFinished.Invoke(); });
}

void StageService::SendStageFinished(StageFinishedState result) const {
  auto analytics = GameServices::GetService<GameAnalytics>();
  if (!analytics) return;
  const auto [stageId, chapterId, previouslyCompleted] = GetCurrentStageStatus();
  // All slots exist from the start, so a short deck or a null card leaves its slot at the default
  // text, and the other cards keep their positions.
  std::vector<GameAnalytics::Text> equipped(kEquippedCardCount);
  if (auto cards = GameServices::GetService<ICardService>()) {
    const auto deck = cards->GetCurrentDeck().Cards();
    for (size_t i = 0; i < deck.size() && i < equipped.size(); ++i) {
      if (!deck[i]) continue;
      equipped[i] =
          GameAnalytics::EquippedCardText(deck[i]->CardConfig()->Name(), deck[i]->PlayerCardRank(), deck[i]->PlayerCardLevel());
    }
  }
  const int room = CurrentRoomIndex().OneBasedValue();
  analytics->SendStageFinished(StageFinishedStateText(result), stageId, chapterId, room, previouslyCompleted,
                               equipped[0], equipped[1], equipped[2], equipped[3], equipped[4]);
}

Engine::Task<void> StageService::TryGivePreviousRunStageRewards() {
  std::exception_ptr failure;
  try {
    Engine::Task<void> giving = rewardsController.TryGiveCachedLastRunStageRewards();
    co_await giving;
  } catch (...) {
    failure = std::current_exception();
  }
  // Logged and not rethrown, so the caller goes on. The controller empties its cache before
  // giving, so a later call does not retry the failed rewards.
  if (failure) Engine::Log::Exception(failure);
}

}  // namespace Vantorel
