/*
 * Fills the preset list from the asset's one serialized field, keeping shared ownership of the
 * materials.
 */
#include "presentation/views/localization/FontMaterialPresetMetadata.hpp"

#include "platform/content/FieldReader.hpp"

namespace BrannicGames::Localization {

void FontMaterialPresetMetadata::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("materialPresets", materialPresets);
}

}  // namespace BrannicGames::Localization
