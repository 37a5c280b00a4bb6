/*
 * Applies one 8-bit colour to a sprite or a tile map. Both SetTint methods convert it through
 * ToColor, and both Deserialize methods call the base first so that LayerToTint is read too.
 */
#include "battle_view/board/TintableAsset.hpp"

#include "platform/content/FieldReader.hpp"

namespace Vantorel::Board {

void TintableAsset::Deserialize(const Engine::FieldReader& fields) { fields.Read("LayerToTint", LayerToTint); }

// Maps 0 to 255 onto 0 to 1, alpha included: 51 becomes 0.2.
Engine::Color TintableAsset::ToColor(Engine::Color32 color) {
  return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

void TintableSprite::SetTint(Engine::Color32 colorToTint) {
  if (_assetToTint) _assetToTint->SetColor(ToColor(colorToTint));
}

void TintableSprite::Deserialize(const Engine::FieldReader& fields) {
  TintableAsset::Deserialize(fields);
  fields.Read("_assetToTint", _assetToTint);
}

void TintableTileMap::SetTint(Engine::Color32 colorToTint) {
  if (_assetToTint) _assetToTint->SetColor(ToColor(colorToTint));
}

void TintableTileMap::Deserialize(const Engine::FieldReader& fields) {
  TintableAsset::Deserialize(fields);
  fields.Read("_assetToTint", _assetToTint);
}

}  // namespace Vantorel::Board
