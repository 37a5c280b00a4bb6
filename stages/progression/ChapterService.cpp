/*
 * Turns the ordered saga-map slots into two containers, a keyed slot list and a progression tree
 * per chapter, and answers chapter and stage queries from them. Create loads the order and runs
 * SetUp, which fills both containers, loads the stage configurations and restores the stored
 * completions before it reports to analytics. Progress is read from the tree on each call instead
 * of being cached here, so a completion set through SetStageCompletion shows in the next query.
 * Saving and loading go through the registered persistence service, and ResetProgression runs
 * SetUp again over the slots already held.
 */
#include "stages/progression/ChapterService.hpp"

#include <stdexcept>

#include "app_core/constants/GameConstants.hpp"
#include "app_core/logger/GameLogTags.hpp"
#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/text/Format.hpp"
#include "services/analytics/GameAnalytics.hpp"
#include "stages/progression/ChapterProgressionDao.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "stages/progression/IProgressionPersistenceService.hpp"
#include "stages/run/StageConfig.hpp"

namespace Vantorel {
namespace {

using ProgressionSystem::BoolProgression;
using ProgressionSystem::CompoundProgression;
using ProgressionSystem::IProgressionPersistenceService;
using ProgressionSystem::ProgressionElement;
using ServiceLocator::GameServices;

// The returned reference owns nothing, so the service has to stay registered for as long as a call
// made on it runs.
IProgressionPersistenceService& Persistence() {
  auto persistence = GameServices::GetService<IProgressionPersistenceService>();
  if (!persistence) throw std::logic_error("the chapters were used before the progression persistence was registered");
  return *persistence;
}

}  // namespace

Engine::Task<std::shared_ptr<ChapterService>> ChapterService::Create() {
  auto service = std::make_shared<ChapterService>();
  auto* content = Engine::ContentDatabase::Current();
  if (!content) throw std::logic_error("the chapters were created before the content database");
  auto order = co_await content->LoadAssetAsync<ChapterProgressionOrderConfig>(
      Constants::GameConstants::Chapter::ChapterProgressionOrderConfigKey);
  co_await service->SetUp(order->ChapterOrder());
  // The first-time battle is played before any chapter is chosen, so it belongs to none.
  if (!FTUEHelper::IsFTUECompleted()) {
    // The last member, the configuration, starts null and is filled from the address below; the
    // stage becomes the selected one only after that load has finished.
    auto ftueStage = std::make_shared<ChapterStageReference>(ChapterStageReference{
        Constants::GameConstants::FTUE::FTUEStageId, Constants::GameConstants::Stage::FtueStageConfigSoKey, nullptr});
    ftueStage->config = co_await content->LoadAssetAsync<StageConfig>(ftueStage->address);
    service->lastSelectedStageConfig = ftueStage;
  }
  co_return service;
}

// The list is taken by value because it must survive the awaits and the clearing of the member it
// may have been copied from. Progression objects handed out before this call no longer belong to
// the tree afterwards. The last selected chapter and stage are left as they were.
Engine::Task<void> ChapterService::SetUp(std::vector<std::shared_ptr<SagaMapSlotConfig>> configList) {
  chapterIdToSagaMapSlotConfig.clear();
  chaptersIdToProgressionElementDict.clear();
  std::vector<std::shared_ptr<CompoundProgression>> chapters;
  std::shared_ptr<CompoundProgression> previousChapter;
  for (const auto& slot : configList) {
    auto chapter = std::dynamic_pointer_cast<ChapterConfig>(slot);
    const std::string key = chapter ? chapter->Id() : slot->name();
    // Chapters and other slots share one set of keys, so a chapter whose id equals another slot's
    // name is refused too.
    for (const auto& [known, _] : chapterIdToSagaMapSlotConfig) {
      if (known == key) throw std::invalid_argument("the saga map holds two slots named " + key);
    }
    chapterIdToSagaMapSlotConfig.emplace_back(key, slot);
    // Other slots keep their place in the list but get no progression, and previousChapter stays
    // untouched. With slots chapter A, a plain slot, chapter B, the chapter chained before B is
    // therefore A.
    if (!chapter) continue;
    auto compound = std::make_shared<CompoundProgression>(chapter->Id(), previousChapter);
    // Starts at null for each chapter, so the first stage has no previous stage; the link to the
    // earlier chapter lies on the compound alone.
    std::shared_ptr<ProgressionElement> previousStage;
    for (const ChapterStageReference& stage : chapter->StageConfigs()) {
      auto element = std::make_shared<BoolProgression>(stage.id, previousStage);
      compound->AddProgressionElement(element);
      previousStage = element;
    }
    // The stage run plays the loaded configuration of the stage the player picks.
    co_await chapter->LoadStageConfigs();
    chaptersIdToProgressionElementDict[chapter->Id()] = compound;
    chapters.push_back(compound);
    previousChapter = compound;
  }
  // Runs once over the finished list, when each compound already holds its stage elements, since
  // the stored values are restored into those children.
  co_await Persistence().RecursivelyLoadProgressionDataInCompoundElementsChildren<ChapterProgressionDao>(chapters);
  // Has to follow the restore: the current chapter and its next stage are worked out from the
  // restored states.
  SendProgressionUserProperties();
}

void ChapterService::SendProgressionUserProperties() const {
  auto chapter = GetCurrentChapterConfig();
  auto analytics = GameServices::GetService<GameAnalytics>();
  if (!chapter || !analytics) return;
  analytics->SetUserPropertyCurrentChapter(chapter->Id());
  analytics->SetUserPropertyCurrentChapterStage(FirstIncompleteStageId(chapter->Id()));
}

// Keeps saga order and skips slots that are not chapters, so positions in the result differ from
// slot positions: for chapter, plain slot, chapter, index 1 is the third slot.
std::vector<std::shared_ptr<ChapterConfig>> ChapterService::GetAllChapterConfigs() const {
  std::vector<std::shared_ptr<ChapterConfig>> chapters;
  for (const auto& [_, slot] : chapterIdToSagaMapSlotConfig) {
    if (auto chapter = std::dynamic_pointer_cast<ChapterConfig>(slot)) chapters.push_back(chapter);
  }
  return chapters;
}

std::vector<std::shared_ptr<SagaMapSlotConfig>> ChapterService::GetAllSagaMapSlotConfigs() const {
  std::vector<std::shared_ptr<SagaMapSlotConfig>> slots;
  for (const auto& [_, slot] : chapterIdToSagaMapSlotConfig) slots.push_back(slot);
  return slots;
}

std::shared_ptr<ChapterConfig> ChapterService::GetCurrentChapterConfig() const {
  auto chapters = GetAllChapterConfigs();
  for (const auto& chapter : chapters) {
    if (GetChapterState(chapter->Id()) == ProgressionSystem::ProgressionState::Unlocked) return chapter;
  }
  // Calling back() on an empty vector is undefined, hence the check first.
  return chapters.empty() ? nullptr : chapters.back();
}

// Two misses are told apart: an unknown key throws, while a known slot of another kind gives null,
// which callers have to check for.
std::shared_ptr<ChapterConfig> ChapterService::GetChapterConfig(const std::string& chapterId) const {
  for (const auto& [key, slot] : chapterIdToSagaMapSlotConfig) {
    if (key == chapterId) return std::dynamic_pointer_cast<ChapterConfig>(slot);
  }
  throw std::out_of_range("no saga-map slot named " + chapterId);
}

bool ChapterService::TryGetChapterConfig(int ordinalIndex, std::shared_ptr<ChapterConfig>& chapterConfig) const {
  auto chapters = GetAllChapterConfigs();
  // The sign is tested before the cast, because -1 converted to size_t would become a huge number.
  // With three chapters, 0 to 2 are accepted. On failure the caller's pointer is overwritten with
  // null, not left alone.
  if (ordinalIndex >= 0 && static_cast<size_t>(ordinalIndex) < chapters.size()) {
    chapterConfig = chapters[static_cast<size_t>(ordinalIndex)];
    return true;
  }
  chapterConfig = nullptr;
  if (auto logger = GameServices::GetService<BrannicGames::ILogger>())
    logger->LogError(BrannicGames::GameLogTags::SAGAMAP, Engine::Format(ChapterOutOfBoundsError, ordinalIndex));
  return false;
}

std::vector<ChapterStageReference> ChapterService::GetChapterStageConfigs(const std::string& chapterId) const {
  auto chapter = GetChapterConfig(chapterId);
  return chapter ? chapter->StageConfigs() : std::vector<ChapterStageReference>{};
}

// The result can be shorter than the stage list, so an index into it does not identify a stage: if
// the second of three stages has no pack, the third stage's pack sits at index 1.
std::vector<StageRewardsRemoteConfig> ChapterService::GetChapterStageRewardConfigs(const std::string& chapterId) const {
  std::vector<StageRewardsRemoteConfig> packs;
  auto stages = GameServices::GetService<IStageService>();
  // Returns before the chapter id is looked up, so without a stage service even an unknown id
  // gives an empty list instead of an exception.
  if (!stages) return packs;
  for (const ChapterStageReference& stage : GetChapterStageConfigs(chapterId)) {
    StageRewardsRemoteConfig pack;
    if (stages->TryGetStageRewardsConfig(stage.id, pack)) packs.push_back(std::move(pack));
  }
  return packs;
}

// Each call makes a new copy of the reference, so two results for the same stage are different
// pointers; compare their ids instead.
std::shared_ptr<ChapterStageReference> ChapterService::GetStageConfigFromChapter(const std::string& chapterId,
                                                                                 const std::string& stageId) const {
  for (const ChapterStageReference& stage : GetChapterStageConfigs(chapterId)) {
    if (stage.id == stageId) return std::make_shared<ChapterStageReference>(stage);
  }
  return nullptr;
}

std::shared_ptr<CompoundProgression> ChapterService::GetChapterProgression(const std::string& chapterId) const {
  // at() throws std::out_of_range for an unknown id, and also for the key of a slot that is not a
  // chapter.
  return chaptersIdToProgressionElementDict.at(chapterId);
}

std::shared_ptr<BoolProgression> ChapterService::GetStageProgressionFromChapter(const std::string& chapterId,
                                                                                const std::string& stageId) const {
  // SetUp creates each stage element as a BoolProgression, so the cast gives null just when the id
  // was not found.
  return std::dynamic_pointer_cast<BoolProgression>(GetChapterProgression(chapterId)->GetChildElementWithId(stageId));
}

ProgressionSystem::ProgressionState ChapterService::GetChapterState(const std::string& chapterId) const {
  return GetChapterProgression(chapterId)->GetState();
}

ProgressionSystem::ProgressionState ChapterService::GetStageState(const std::string& chapterId,
                                                                  const std::string& stageId) const {
  auto stage = GetStageProgressionFromChapter(chapterId, stageId);
  if (!stage) throw std::out_of_range("chapter " + chapterId + " has no stage " + stageId);
  return stage->GetState();
}

Engine::Task<void> ChapterService::SetStageCompletion(const std::string& chapterId, const std::string& stageId,
                                                      bool isComplete) {
  auto stage = GetStageProgressionFromChapter(chapterId, stageId);
  if (!stage) throw std::out_of_range("chapter " + chapterId + " has no stage " + stageId);
  // The tree changes before the save is awaited, so queries made while the save runs already see
  // the new state.
  stage->SetCompletionState(isComplete);
  co_await Persistence().SaveProgressionData<ChapterProgressionDao>(stage);
}

Engine::Task<void> ChapterService::SetLastSelectedStageCompletion(bool isComplete) {
  // The two selections are set separately, and both are needed here. The stage has to belong to
  // the selected chapter, otherwise SetStageCompletion throws.
  if (!lastSelectedChapterConfig || !lastSelectedStageConfig) co_return;
  co_await SetStageCompletion(lastSelectedChapterConfig->Id(), lastSelectedStageConfig->id, isComplete);
}

std::vector<std::shared_ptr<ProgressionElement>> ChapterService::GetStagesProgressionFromChapter(
    const std::string& chapterId) const {
  return GetChapterProgression(chapterId)->ChildProgressionElements();
}

std::string ChapterService::GetLastSelectedChapterId() const {
  return lastSelectedChapterConfig ? lastSelectedChapterConfig->Id() : std::string();
}

// Goes by completion alone and ignores whether a stage is unlocked. For stages complete,
// incomplete, complete it returns the second; when all are complete it returns the last, and for a
// chapter without stages an empty string.
std::string ChapterService::FirstIncompleteStageId(const std::string& chapterId) const {
  auto stages = GetStagesProgressionFromChapter(chapterId);
  for (const auto& stage : stages) {
    if (!stage->IsComplete()) return stage->Id();
  }
  return stages.empty() ? std::string() : stages.back()->Id();
}

std::string ChapterService::GetCurrentChapterNextStageId() const {
  auto chapter = GetCurrentChapterConfig();
  return chapter ? FirstIncompleteStageId(chapter->Id()) : std::string();
}

std::shared_ptr<CompoundProgression> ChapterService::GetLastSelectedChapterProgressionElement() const {
  return lastSelectedChapterConfig ? GetChapterProgression(lastSelectedChapterConfig->Id()) : nullptr;
}

Engine::Task<void> ChapterService::ResetProgression() {
  // Queued before the reload's read, so the read finds the table empty.
  Persistence().ResetProgression<ChapterProgressionDao>();
  // The argument is a copy of the slot list, so SetUp can clear the member and still rebuild from
  // the same slots.
  co_await SetUp(GetAllSagaMapSlotConfigs());
}

}  // namespace Vantorel
