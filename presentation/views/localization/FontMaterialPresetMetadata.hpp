#pragma once

#include <memory>
#include <vector>

#include "platform/content/Asset.hpp"
#include "platform/localization/FontMaterial.hpp"

namespace BrannicGames::Localization {

// Attached to a font entry of an asset table: the materials made for that entry's font, so a
// label keeps its look (outline, shadow) when the language changes its font.
//   {"$type": "FontMaterialPresetMetadata", "address": "Fonts/DejaVuSans SDF Presets",
//    "materialPresets": [{"$ref": "Fonts/DejaVuSans SDF Outline"}]}
class FontMaterialPresetMetadata final : public Engine::Asset {
 public:
  std::vector<std::shared_ptr<Engine::FontMaterial>> materialPresets;

  void Deserialize(const Engine::FieldReader& fields) override;
};

}  // namespace BrannicGames::Localization
