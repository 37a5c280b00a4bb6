/*
 * Reads an image and a sprite list from content, then puts the sprite that matches the unit's tier
 * on the image. Deserialize has to run before Setup, which checks the tier against the list filled
 * there.
 */
#include "battle_view/units/BoardUnitTierIconViewElement.hpp"

#include <stdexcept>
#include <string>

#include "platform/content/FieldReader.hpp"
#include "presentation/views/assets/MissingComponentException.hpp"

namespace Vantorel::View::Units {

void BoardUnitTierIconViewElement::Deserialize(const Engine::FieldReader& fields) {
  BoardUnitViewElement::Deserialize(fields);
  fields.Read("tierIcon", tierIcon);
  fields.Read("tierIcons", tierIcons);
}

void BoardUnitTierIconViewElement::Setup() {
  const int tier = boardUnit->Tier().ZeroBasedValue();
  // With four sprites, tiers 0 to 3 pass and tier 4 throws; an empty list rejects every tier.
  if (tier < 0 || tier >= static_cast<int>(tierIcons.size())) {
    throw std::out_of_range("BoardUnitTierIconViewElement '" + name() + "': no icon for tier " + std::to_string(tier) +
                            " of " + std::to_string(tierIcons.size()));
  }
  if (!tierIcon) {
    throw Common::MissingComponentException("BoardUnitTierIconViewElement '" + name() + "': no tierIcon image set");
  }
  tierIcon->SetSprite(tierIcons[static_cast<size_t>(tier)]);
}

}  // namespace Vantorel::View::Units
