/*
 * Fills a stage and its rooms from content fields, with the field names as keys. StageConfig lets
 * the Asset base read its part first, and its rooms are read as RoomArgs.
 */
#include "stages/run/StageConfig.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/content/ObjectTemplate.hpp"

namespace Vantorel {

void RoomArgs::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("encounter", encounter);
  fields.Read("roomCardPower", roomCardPower);
  fields.Read("notInteractableVisuals", notInteractableVisuals);
  fields.Read("unitInteractableConfig", unitInteractableConfig);
}

void StageConfig::Deserialize(const Engine::FieldReader& fields) {
  Asset::Deserialize(fields);
  fields.Read("id", id);
  fields.Read("cardDeckConfig", cardDeckConfig);
  fields.Read("profileId", profileId);
  fields.Read("rooms", rooms);
}

}  // namespace Vantorel
