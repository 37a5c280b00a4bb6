#include "stages/progression/ChapterConfig.hpp"

#include "platform/content/ContentException.hpp"
#include "platform/content/FieldReader.hpp"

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

void ChapterProgressionOrderConfig::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("chapterOrder", chapterOrder);
}

}  // namespace Vantorel
