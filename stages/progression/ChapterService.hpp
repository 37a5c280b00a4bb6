#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stages/progression/IChapterService.hpp"

namespace Vantorel {

// One progression tree over the saga map: a compound per chapter, chained to the chapter before
// it, holding one flag per stage, chained to the stage before it. Stage completions are kept in
// the table ChapterProgressionDao through the registered progression persistence.
class ChapterService : public IChapterService {
 public:
  static constexpr const char* ChapterOutOfBoundsError =
      "Couldn't find ChapterConfig [{0}] in all SLOT configs. Possible index 'out of bounds' in available ChapterConfig";

  // Loads "ChapterProgressionOrderConfig", builds the tree from it and restores the stored
  // progress. While the first-time flow is not complete the first-time stage is the selected
  // stage, with no chapter selected.
  static Engine::Task<std::shared_ptr<ChapterService>> Create();

  // Builds the tree anew from the slots (a second slot of the same id fails with
  // std::invalid_argument), restores it and reports the current chapter to analytics.
  Engine::Task<void> SetUp(std::vector<std::shared_ptr<SagaMapSlotConfig>> configList);

  std::vector<std::shared_ptr<ChapterConfig>> GetAllChapterConfigs() const override;
  std::vector<std::shared_ptr<SagaMapSlotConfig>> GetAllSagaMapSlotConfigs() const override;
  std::shared_ptr<ChapterConfig> GetCurrentChapterConfig() const override;
  std::shared_ptr<ChapterConfig> GetChapterConfig(const std::string& chapterId) const override;
  bool TryGetChapterConfig(int ordinalIndex, std::shared_ptr<ChapterConfig>& chapterConfig) const override;
  std::vector<ChapterStageReference> GetChapterStageConfigs(const std::string& chapterId) const override;
  std::vector<StageRewardsRemoteConfig> GetChapterStageRewardConfigs(const std::string& chapterId) const override;
  std::shared_ptr<ChapterStageReference> GetStageConfigFromChapter(const std::string& chapterId,
                                                                   const std::string& stageId) const override;
  std::shared_ptr<ProgressionSystem::CompoundProgression> GetChapterProgression(
      const std::string& chapterId) const override;
  std::shared_ptr<ProgressionSystem::BoolProgression> GetStageProgressionFromChapter(
      const std::string& chapterId, const std::string& stageId) const override;
  ProgressionSystem::ProgressionState GetChapterState(const std::string& chapterId) const override;
  ProgressionSystem::ProgressionState GetStageState(const std::string& chapterId,
                                                    const std::string& stageId) const override;
  Engine::Task<void> SetStageCompletion(const std::string& chapterId, const std::string& stageId,
                                        bool isComplete) override;
  Engine::Task<void> SetLastSelectedStageCompletion(bool isComplete) override;
  std::vector<std::shared_ptr<ProgressionSystem::ProgressionElement>> GetStagesProgressionFromChapter(
      const std::string& chapterId) const override;
  void SetLastSelectedChapterConfig(std::shared_ptr<ChapterConfig> chapterConfig) override {
    lastSelectedChapterConfig = std::move(chapterConfig);
  }
  void SetLastSelectedStageConfig(std::shared_ptr<ChapterStageReference> stageConfig) override {
    lastSelectedStageConfig = std::move(stageConfig);
  }
  std::string GetLastSelectedChapterId() const override;
  std::string GetCurrentChapterNextStageId() const override;
  std::shared_ptr<ProgressionSystem::CompoundProgression> GetLastSelectedChapterProgressionElement() const override;
  std::shared_ptr<ChapterConfig> GetLastSelectedChapterConfig() const override { return lastSelectedChapterConfig; }
  std::shared_ptr<ChapterStageReference> GetLastSelectedStageConfig() const override { return lastSelectedStageConfig; }
  Engine::Task<void> ResetProgression() override;

 private:
  std::string FirstIncompleteStageId(const std::string& chapterId) const;
  void SendProgressionUserProperties() const;

  // Slots in saga order under their key (a chapter's Id, any other slot's asset name).
  std::vector<std::pair<std::string, std::shared_ptr<SagaMapSlotConfig>>> chapterIdToSagaMapSlotConfig;
  std::map<std::string, std::shared_ptr<ProgressionSystem::CompoundProgression>> chaptersIdToProgressionElementDict;
  std::shared_ptr<ChapterConfig> lastSelectedChapterConfig;
  std::shared_ptr<ChapterStageReference> lastSelectedStageConfig;
};

}  // namespace Vantorel
