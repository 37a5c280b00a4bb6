/*
 * Reads saga map slots, chapters and their order from content, and manages the stage
 * configurations a chapter holds while in use. Loading stores each configuration in its stage
 * reference, LoadedStageConfigs collects those present, and releasing empties the references
 * again.
 */
#include "stages/progression/ChapterConfig.hpp"

#include <stdexcept>

#include "platform/async/Async.hpp"
#include "platform/content/ContentDatabase.hpp"
#include "platform/content/ContentException.hpp"
#include "platform/content/FieldReader.hpp"
#include "stages/run/StageConfig.hpp"

namespace Vantorel {

void SagaMapSlotConfig::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("sagaMapSlotTemplate", sagaMapSlotTemplate);
}

void ChapterStageReference::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("id", id);
  fields.Read("address", address);
}

void ChapterConfig::Deserialize(const Engine::FieldReader& fields) {
  SagaMapSlotConfig::Deserialize(fields);
  fields.Read("Id", id);
  fields.Read("chapterNumberText", chapterNumberText);
  fields.Read("chapterNameText", chapterNameText);
  fields.Read("stageSelectionImage", stageSelectionImage);
  fields.Read("stageConfigsAssetRefs", stageConfigsAssetRefs);
  // The chapter's progress is its stages' progress: a chapter without stages would read as
  // complete before the player ever saw it.
  if (stageConfigsAssetRefs.empty()) throw Engine::ContentException("chapter " + id + " lists no stages");
}

Engine::Task<std::vector<std::shared_ptr<StageConfig>>> ChapterConfig::LoadStageConfigs() {
  Engine::ContentDatabase* content = Engine::ContentDatabase::Current();
  if (!content) throw std::logic_error("chapter " + id + " loads its stages without a content database");
  // Every load is started before the first wait, so they overlap instead of running one by one.
  std::vector<Engine::Task<std::shared_ptr<StageConfig>>> loads;
  for (const ChapterStageReference& stage : stageConfigsAssetRefs) {
    loads.push_back(content->LoadAssetAsync<StageConfig>(stage.address));
  }
  auto all = Engine::Async::WhenAll(std::move(loads));
  std::vector<std::shared_ptr<StageConfig>> configs = co_await all;
  // References are filled only after all loads succeed, so a failed load leaves them as they were.
  // Results match references by index: the second result belongs to the second stage.
  for (size_t i = 0; i < configs.size() && i < stageConfigsAssetRefs.size(); ++i) {
    stageConfigsAssetRefs[i].config = configs[i];
  }
  co_return LoadedStageConfigs();
}

// Stages without a configuration are skipped, so the result can be shorter than the stage list and
// its indexes need not match.
std::vector<std::shared_ptr<StageConfig>> ChapterConfig::LoadedStageConfigs() const {
  std::vector<std::shared_ptr<StageConfig>> configs;
  for (const ChapterStageReference& stage : stageConfigsAssetRefs) {
    if (stage.config) configs.push_back(stage.config);
  }
  return configs;
}

void ChapterConfig::ReleaseStageConfigs() {
  Engine::ContentDatabase* content = Engine::ContentDatabase::Current();
  for (auto stage = stageConfigsAssetRefs.rbegin(); stage != stageConfigsAssetRefs.rend(); ++stage) {
    // Skipping empty references makes a repeated call harmless and releases each address once per
    // held configuration.
    if (!stage->config) continue;
    // With no current content database, the chapter still drops its own pointers.
    if (content) content->Release(stage->address);
    stage->config.reset();
  }
}

void ChapterProgressionOrderConfig::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("chapterOrder", chapterOrder);
}

}  // namespace Vantorel
