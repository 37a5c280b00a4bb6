/*
 * Cuts font and material names apart by plain text search.
 */
#include "presentation/views/localization/FontMaterialNames.hpp"

namespace BrannicGames::Localization {

std::string FontMaterialNames::GetPureFontName(const Engine::FontAsset& font) {
  const std::string& name = font.name();
  return name.substr(0, name.find(' '));
}

std::string FontMaterialNames::GetPresetName(const Engine::FontMaterial& material, const Engine::FontAsset& font) {
  std::string name = material.name();
  const std::string pure = GetPureFontName(font);
  // An empty search text matches everywhere and erases nothing, so the loop below would never end.
  if (pure.empty()) return name;
  // Blanks stay: "DejaVuSans SDF Outline" without "DejaVuSans" is " SDF Outline", leading blank
  // included.
  for (size_t at = name.find(pure); at != std::string::npos; at = name.find(pure, at)) name.erase(at, pure.size());
  return name;
}

}  // namespace BrannicGames::Localization
