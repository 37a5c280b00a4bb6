#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "stages/progression/BoolProgression.hpp"
#include "stages/progression/ChapterConfig.hpp"
#include "stages/progression/CompoundProgression.hpp"
#include "stages/progression/ProgressionState.hpp"
#include "stages/run/StageRewardsRemoteConfigs.hpp"

namespace Vantorel {

// The saga map's chapters and stages, their progress, and the player's last choice of chapter
// and stage. Chapter and stage ids come from the chapter configs; an id the service does not
// know is a programming error (std::out_of_range) unless an operation says otherwise.
class IChapterService {
 public:
  virtual ~IChapterService() = default;

  virtual std::vector<std::shared_ptr<ChapterConfig>> GetAllChapterConfigs() const = 0;
  virtual std::vector<std::shared_ptr<SagaMapSlotConfig>> GetAllSagaMapSlotConfigs() const = 0;
  // The first chapter that is Unlocked; the last chapter when none is; null without chapters.
  virtual std::shared_ptr<ChapterConfig> GetCurrentChapterConfig() const = 0;
  // Null when the slot of that id is not a chapter.
  virtual std::shared_ptr<ChapterConfig> GetChapterConfig(const std::string& chapterId) const = 0;
  // False with an error under "SagaMap" for a position outside the chapter list.
  virtual bool TryGetChapterConfig(int ordinalIndex, std::shared_ptr<ChapterConfig>& chapterConfig) const = 0;
  virtual std::vector<ChapterStageReference> GetChapterStageConfigs(const std::string& chapterId) const = 0;
  // The reward pack of each stage of the chapter, in play order, from the stage service; stages
  // without a pack (or without a stage service) are left out.
  virtual std::vector<StageRewardsRemoteConfig> GetChapterStageRewardConfigs(const std::string& chapterId) const = 0;
  // Null when the chapter has no stage of that id.
  virtual std::shared_ptr<ChapterStageReference> GetStageConfigFromChapter(const std::string& chapterId,
                                                                           const std::string& stageId) const = 0;
  virtual std::shared_ptr<ProgressionSystem::CompoundProgression> GetChapterProgression(
      const std::string& chapterId) const = 0;
  // Null when the chapter has no stage of that id.
  virtual std::shared_ptr<ProgressionSystem::BoolProgression> GetStageProgressionFromChapter(
      const std::string& chapterId, const std::string& stageId) const = 0;
  virtual ProgressionSystem::ProgressionState GetChapterState(const std::string& chapterId) const = 0;
  virtual ProgressionSystem::ProgressionState GetStageState(const std::string& chapterId,
                                                            const std::string& stageId) const = 0;
  // Sets the stage's completion and saves it.
  virtual Engine::Task<void> SetStageCompletion(const std::string& chapterId, const std::string& stageId,
                                                bool isComplete) = 0;
  // Does nothing while no chapter is selected (the first-time battle belongs to none).
  virtual Engine::Task<void> SetLastSelectedStageCompletion(bool isComplete) = 0;
  virtual std::vector<std::shared_ptr<ProgressionSystem::ProgressionElement>> GetStagesProgressionFromChapter(
      const std::string& chapterId) const = 0;
  virtual void SetLastSelectedChapterConfig(std::shared_ptr<ChapterConfig> chapterConfig) = 0;
  virtual void SetLastSelectedStageConfig(std::shared_ptr<ChapterStageReference> stageConfig) = 0;
  // Empty while no chapter is selected.
  virtual std::string GetLastSelectedChapterId() const = 0;
  // The first stage of the current chapter that is not complete; its last stage when all are.
  virtual std::string GetCurrentChapterNextStageId() const = 0;
  virtual std::shared_ptr<ProgressionSystem::CompoundProgression> GetLastSelectedChapterProgressionElement() const = 0;
  virtual std::shared_ptr<ChapterConfig> GetLastSelectedChapterConfig() const = 0;
  virtual std::shared_ptr<ChapterStageReference> GetLastSelectedStageConfig() const = 0;
  // Forgets every stage completion, stored ones included, and builds the tree anew.
  virtual Engine::Task<void> ResetProgression() = 0;
};

}  // namespace Vantorel
