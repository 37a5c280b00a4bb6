/*
 * Builds chapter and transition configurations from JSON and serves them through an in-memory
 * chapter service for the saga tests. The service answers from one ordered list of slots and two
 * state maps that a test fills directly; chapter lookups filter that list, and stage lookups go
 * through the chapter found. Calls that would write progression complete at once and change
 * nothing, so a test moves a chapter on by editing the maps. Only the selected chapter and stage
 * are changed through the interface. Reward configurations come from whichever stage service is
 * registered when they are asked for.
 */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "platform/content/FieldReader.hpp"
#include "stages/progression/IChapterService.hpp"

namespace Vantorel::Testing::MetaView {

// A chapter of the given stages, drawn with the shipped slot template of chapter 1.
inline std::shared_ptr<ChapterConfig> MakeChapter(const std::string& id, const std::string& number,
                                                  const std::vector<std::string>& stageIds,
                                                  const std::string& slotTemplate = "Templates/SagaMap/ChapterSlot_01") {
  // Starts as an explicit array, so a chapter without stages still has an empty list rather than a
  // null value.
  nlohmann::json stages = nlohmann::json::array();
  // Stage "A1" becomes an entry with id "A1" and address "stages/A1".
  for (const auto& stage : stageIds) stages.push_back({{"id", stage}, {"address", "stages/" + stage}});
  nlohmann::json fields = {{"Id", id}, {"chapterNumberText", number}, {"chapterNameText", "Name of " + id},
                           {"sagaMapSlotTemplate", slotTemplate}, {"stageConfigsAssetRefs", stages}};
  auto chapter = std::make_shared<ChapterConfig>();
  // Filled through the configuration's own Deserialize, so the field names above must match the
  // ones it reads.
  chapter->Deserialize(Engine::FieldReader(fields, nullptr, id));
  return chapter;
}

// A decorative piece between chapters.
inline std::shared_ptr<SagaMapSlotConfig> MakeTransition() {
  // Made as the base slot type, not as a ChapterConfig; that is what keeps it out of
  // GetAllChapterConfigs.
  auto slot = std::make_shared<SagaMapSlotConfig>();
  slot->Deserialize(Engine::FieldReader(nlohmann::json{{"sagaMapSlotTemplate", "Templates/SagaMap/Transition"}}, nullptr, "t"));
  return slot;
}

// Chapters and stages in the states the test gives them (Locked unless told); the selection is
// kept as the real service keeps it.
class FakeChapterService final : public IChapterService {
 public:
  using State = ProgressionSystem::ProgressionState;

  // Chapters and transitions together, in map order. The order matters: it decides which chapter
  // is current.
  std::vector<std::shared_ptr<SagaMapSlotConfig>> slots;
  std::map<std::string, State> chapterStates;
  // Keyed by stage id alone, so chapters that use the same stage id share its state.
  std::map<std::string, State> stageStates;
  // Called when a stage is selected, with it.
  std::function<void(const ChapterStageReference&)> onStageSelected;

  std::vector<std::shared_ptr<ChapterConfig>> GetAllChapterConfigs() const override {
    std::vector<std::shared_ptr<ChapterConfig>> chapters;
    for (const auto& slot : slots) {
      // The cast gives null for a slot that is no chapter, which drops transitions while keeping
      // the order of the rest.
      if (auto chapter = std::dynamic_pointer_cast<ChapterConfig>(slot)) chapters.push_back(chapter);
    }
    return chapters;
  }
  std::vector<std::shared_ptr<SagaMapSlotConfig>> GetAllSagaMapSlotConfigs() const override { return slots; }
  std::shared_ptr<ChapterConfig> GetCurrentChapterConfig() const override {
    auto chapters = GetAllChapterConfigs();
    for (const auto& chapter : chapters) {
      // The first unlocked chapter wins: with A complete and B and C unlocked, this gives B. With
      // none unlocked, the last chapter is returned whether it is complete or locked, and null
      // only when there are no chapters.
      if (GetChapterState(chapter->Id()) == State::Unlocked) return chapter;
    }
    return chapters.empty() ? nullptr : chapters.back();
  }
  std::shared_ptr<ChapterConfig> GetChapterConfig(const std::string& chapterId) const override {
    for (const auto& chapter : GetAllChapterConfigs()) {
      if (chapter->Id() == chapterId) return chapter;
    }
    return nullptr;
  }
  bool TryGetChapterConfig(int, std::shared_ptr<ChapterConfig>&) const override { return false; }
  std::vector<ChapterStageReference> GetChapterStageConfigs(const std::string& chapterId) const override {
    auto chapter = GetChapterConfig(chapterId);
    // An unknown chapter throws here, while GetChapterConfig returns null for it. The reward and
    // single-stage lookups below call this method and so throw as well.
    if (!chapter) throw std::out_of_range(chapterId);
    return chapter->StageConfigs();
  }
  // From the registered stage service, as the real service reads them.
  std::vector<StageRewardsRemoteConfig> GetChapterStageRewardConfigs(const std::string& chapterId) const override {
    std::vector<StageRewardsRemoteConfig> configs;
    auto stages = ServiceLocator::GameServices::GetService<IStageService>();
    for (const auto& stage : GetChapterStageConfigs(chapterId)) {
      StageRewardsRemoteConfig config;
      // Stages without a pack are left out, so the result can be shorter than the stage list and
      // positions need not match: packs for the first and third of three stages give two entries.
      // Without a stage service the result is empty.
      if (stages && stages->TryGetStageRewardsConfig(stage.id, config)) configs.push_back(std::move(config));
    }
    return configs;
  }
  std::shared_ptr<ChapterStageReference> GetStageConfigFromChapter(const std::string& chapterId,
                                                                   const std::string& stageId) const override {
    for (const auto& stage : GetChapterStageConfigs(chapterId)) {
      // Returns a new copy on each call, so compare stages by id, not by pointer.
      if (stage.id == stageId) return std::make_shared<ChapterStageReference>(stage);
    }
    return nullptr;
  }
  std::shared_ptr<ProgressionSystem::CompoundProgression> GetChapterProgression(const std::string&) const override {
    return nullptr;
  }
  std::shared_ptr<ProgressionSystem::BoolProgression> GetStageProgressionFromChapter(const std::string&,
                                                                                     const std::string&) const override {
    return nullptr;
  }
  State GetChapterState(const std::string& chapterId) const override { return StateOf(chapterStates, chapterId); }
  // The chapter id is ignored; the state is looked up by stage id only.
  State GetStageState(const std::string&, const std::string& stageId) const override {
    return StateOf(stageStates, stageId);
  }
  Engine::Task<void> SetStageCompletion(const std::string&, const std::string&, bool) override {
    return Engine::Tasks::CompletedTask();
  }
  Engine::Task<void> SetLastSelectedStageCompletion(bool) override { return Engine::Tasks::CompletedTask(); }
  std::vector<std::shared_ptr<ProgressionSystem::ProgressionElement>> GetStagesProgressionFromChapter(
      const std::string&) const override {
    return {};
  }
  void SetLastSelectedChapterConfig(std::shared_ptr<ChapterConfig> chapterConfig) override {
    selectedChapter = std::move(chapterConfig);
  }
  void SetLastSelectedStageConfig(std::shared_ptr<ChapterStageReference> stageConfig) override {
    selectedStage = std::move(stageConfig);
    // Called after the selection is stored, so the callback already sees the new stage through the
    // getter. Passing null clears the selection without a call.
    if (selectedStage && onStageSelected) onStageSelected(*selectedStage);
  }
  std::string GetLastSelectedChapterId() const override { return selectedChapter ? selectedChapter->Id() : ""; }
  std::string GetCurrentChapterNextStageId() const override { return ""; }
  std::shared_ptr<ProgressionSystem::CompoundProgression> GetLastSelectedChapterProgressionElement() const override {
    return nullptr;
  }
  std::shared_ptr<ChapterConfig> GetLastSelectedChapterConfig() const override { return selectedChapter; }
  std::shared_ptr<ChapterStageReference> GetLastSelectedStageConfig() const override { return selectedStage; }
  Engine::Task<void> ResetProgression() override { return Engine::Tasks::CompletedTask(); }

  // Public so that tests can read the selection directly; both stay null until something is
  // selected.
  std::shared_ptr<ChapterConfig> selectedChapter;
  std::shared_ptr<ChapterStageReference> selectedStage;

 private:
  static State StateOf(const std::map<std::string, State>& states, const std::string& id) {
    auto found = states.find(id);
    // Looks up without inserting, so asking about an unknown id leaves the test's map as it was.
    return found == states.end() ? State::Locked : found->second;
  }
};

}  // namespace Vantorel::Testing::MetaView
