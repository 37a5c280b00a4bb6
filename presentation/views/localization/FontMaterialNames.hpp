#pragma once

#include <string>

#include "platform/localization/FontAsset.hpp"
#include "platform/localization/FontMaterial.hpp"

namespace BrannicGames::Localization {

// Materials are named after their font and their look ("DejaVuSans SDF Outline"): these split
// such a name so the same look can be found among another font's materials.
class FontMaterialNames {
 public:
  // The font's name up to its first blank (the whole name without one).
  static std::string GetPureFontName(const Engine::FontAsset& font);
  // The material's name with every occurrence of the font's pure name taken out.
  static std::string GetPresetName(const Engine::FontMaterial& material, const Engine::FontAsset& font);
};

}  // namespace BrannicGames::Localization
