/*
 * Loads the tint layer and target of each tintable component and passes a byte colour on to its
 * sprite or tile map, converted by ToColor. A component with no target ignores the tint.
 */
#include "battle_view/arena/TintableAsset.hpp"

#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void TintableAsset::Deserialize(const Engine::FieldReader& fields) { fields.Read("LayerToTint", LayerToTint); }

void TintableSprite::SetTint(Engine::Color32 colorToTint) {
  if (_assetToTint) _assetToTint->SetColor(colorToTint.ToColor());
}

void TintableSprite::Deserialize(const Engine::FieldReader& fields) {
  // Reads LayerToTint; without this call the sprite would stay on the default layer.
  TintableAsset::Deserialize(fields);
  fields.Read("_assetToTint", _assetToTint);
}

void TintableTileMap::SetTint(Engine::Color32 colorToTint) {
  if (_assetToTint) _assetToTint->SetColor(colorToTint.ToColor());
}

void TintableTileMap::Deserialize(const Engine::FieldReader& fields) {
  TintableAsset::Deserialize(fields);
  fields.Read("_assetToTint", _assetToTint);
}

}  // namespace Vantorel
