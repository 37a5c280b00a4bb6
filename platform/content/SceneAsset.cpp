/*
 * Validates a scene's "objects" before storing them, so a rejected list never replaces the current
 * one, which starts empty.
 */
#include "platform/content/SceneAsset.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/content/ObjectTreeBuilder.hpp"

namespace Engine {

void SceneAsset::Deserialize(const FieldReader& fields) {
  const nlohmann::json* objects = fields.Find("objects");
  if (!objects) return;  // an empty scene
  ObjectTreeBuilder::Validate(*objects, fields.Where());
  objects_ = *objects;
}

}  // namespace Engine
