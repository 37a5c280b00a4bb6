/*
 * Draws one rarity as a badge sprite and a localised name. UpdateViewInternal turns the bound
 * rarity into a sprite index and a text key and hands each to its own part, skipping a part that
 * isn't wired up.
 */
#include "battle_view/cards/RarityView.hpp"

#include <algorithm>

#include "app_core/constants/GameConstants.hpp"
#include "battle_view/cards/CardTagKeys.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

std::string RarityView::RarityLocalizationKey() const { return TagKey(RarityLocalizationFormat, Rarity()); }

int RarityView::SpriteIndex(Rarities rarity) {
  // The badge's sprites must be stored in this same order, because the offset found here is the
  // sprite index: Epic sits at offset 2 and selects sprite 2. A value not listed gives -1, which
  // UpdateViewInternal passes on unchanged.
  constexpr Rarities ascending[] = {Rarities::Common, Rarities::Rare, Rarities::Epic, Rarities::Legendary};
  const auto* found = std::find(std::begin(ascending), std::end(ascending), rarity);
  return found == std::end(ascending) ? -1 : static_cast<int>(found - std::begin(ascending));
}

void RarityView::Deserialize(const Engine::FieldReader& fields) {
  View<Rarities>::Deserialize(fields);
  fields.Read("rarityImageSpriteSwitcher", rarityImageSpriteSwitcher);
  fields.Read("rarityNameLocalizeText", rarityNameLocalizeText);
}

void RarityView::UpdateViewInternal() {
  if (rarityNameLocalizeText) rarityNameLocalizeText->SetKey(RarityLocalizationKey(), Constants::GameConstants::Localization::GeneralTable);
  if (rarityImageSpriteSwitcher) rarityImageSpriteSwitcher->SetSprite(SpriteIndex(Rarity()));
}

}  // namespace Vantorel
