/*
 * Reads a frame's rarity from its content together with its images and level area, so the frame
 * knows its rarity without a Setup call.
 */
#include "battle_view/cards/UnitCardRarityView.hpp"

#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void UnitCardRarityView::Deserialize(const Engine::FieldReader& fields) {
  View::Deserialize(fields);
  fields.Read("ViewObject", ViewObject);
  fields.Read("imagesToApplyEffect", imagesToApplyEffect);
  fields.Read("levelHolder", levelHolder);
}

}  // namespace Vantorel
