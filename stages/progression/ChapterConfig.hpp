#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/content/Asset.hpp"

namespace Vantorel {

class StageConfig;

// One slot of the saga map. A slot that is not a chapter is known by its asset name.
//   {"$type": "SagaMapSlotConfig", "sagaMapSlotTemplate": "templates/SagaMap/Divider"}
class SagaMapSlotConfig : public Engine::Asset {
 public:
  // The address of the object template the saga-map screen shows for the slot.
  const std::string& SagaMapSlotTemplate() const { return sagaMapSlotTemplate; }

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  std::string sagaMapSlotTemplate;
};

// A stage of a chapter: its id (the key of its progress and of its rewards) and the address of
// its stage configuration, with that configuration once the chapter has loaded its stages.
struct ChapterStageReference {
  std::string id;
  std::string address;
  // None until loaded; not part of the reference's identity.
  std::shared_ptr<StageConfig> config;

  void Deserialize(const Engine::FieldReader& fields);
  friend bool operator==(const ChapterStageReference& a, const ChapterStageReference& b) {
    return a.id == b.id && a.address == b.address;
  }
};

// A chapter slot: an ordered list of stages, unlocked one after the other.
//   {"$type": "ChapterConfig", "Id": "Chapter_01", "chapterNumberText": "1", "chapterNameText": "...",
//    "stageConfigsAssetRefs": [{"id": "Stage_01", "address": "stages/Stage_01"}]}
class ChapterConfig : public SagaMapSlotConfig {
 public:
  const std::string& Id() const { return id; }
  // Shown as written, without localisation.
  const std::string& NotLocalizedChapterNumberText() const { return chapterNumberText; }
  const std::string& NotLocalizedChapterNameText() const { return chapterNameText; }
  const std::string& StageSelectionImage() const { return stageSelectionImage; }
  // A copy, in play order.
  std::vector<ChapterStageReference> StageConfigs() const { return stageConfigsAssetRefs; }
  // Loads every stage's configuration (all at once); each reference then holds its own, in the
  // references' order whatever order the loads end in. A failed load fails the task.
  Engine::Task<std::vector<std::shared_ptr<StageConfig>>> LoadStageConfigs();
  // The loaded configurations in play order; empty before LoadStageConfigs.
  std::vector<std::shared_ptr<StageConfig>> LoadedStageConfigs() const;
  // Releases the loaded configurations, last to first, and forgets them.
  void ReleaseStageConfigs();

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  std::string id;
  std::string chapterNumberText;
  std::string chapterNameText;
  std::string stageSelectionImage;
  std::vector<ChapterStageReference> stageConfigsAssetRefs;
};

// The saga map's slots in travel order, loaded by the address "ChapterProgressionOrderConfig".
class ChapterProgressionOrderConfig : public Engine::Asset {
 public:
  const std::vector<std::shared_ptr<SagaMapSlotConfig>>& ChapterOrder() const { return chapterOrder; }

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  std::vector<std::shared_ptr<SagaMapSlotConfig>> chapterOrder;
};

}  // namespace Vantorel
