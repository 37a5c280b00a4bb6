/*
 * Colours the tintable components below an object in three steps that UpdateTints runs in order:
 * build the colour table, collect the components, then apply. The last step works only on what the
 * first two left in the members.
 */
#include "battle_view/arena/SpriteListTinting.hpp"

#include <stdexcept>

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"

namespace Vantorel {

void SpriteListTinting::Deserialize(const Engine::FieldReader& fields) { fields.Read("ConfigAsset", ConfigAsset); }

void SpriteListTinting::UpdateTints() {
  SetTintList();
  GetTintableComponents();
  UpdateSpriteTints();
}

void SpriteListTinting::SetTintList() {
  if (!ConfigAsset) throw std::logic_error("SpriteListTinting '" + name() + "' has no colour configuration");
  // Rebuilt from empty so that a colour's index equals its layer's value.
  _tintList.clear();
  for (int layer = 0; layer < GameplayColorTintConfig::LayerCount; ++layer) {
    _tintList.push_back(ConfigAsset->ColorOf(static_cast<SpriteTintingLayer>(layer)));
  }
}

void SpriteListTinting::GetTintableComponents() {
  _assetListToTint.clear();
  for (auto* asset : gameObject().GetComponentsInChildren<TintableAsset>(true)) _assetListToTint.push_back(asset);
}

void SpriteListTinting::UpdateSpriteTints() {
  for (auto* asset : _assetListToTint) {
    const auto layer = static_cast<size_t>(asset->GetTintingLayer());
    // A layer outside the table is skipped; a negative value becomes a huge size_t and fails the
    // same test.
    if (layer < _tintList.size()) asset->SetTint(_tintList[layer]);
  }
}

}  // namespace Vantorel
