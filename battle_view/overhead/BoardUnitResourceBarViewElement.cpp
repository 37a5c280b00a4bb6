/*
 * Turns a unit's attribute into a slider fraction and tints the bar by team. Setup hands the
 * follower a callback to Show, which divides the current value by the maximum read at that moment.
 */
#include "battle_view/overhead/BoardUnitResourceBarViewElement.hpp"

#include "platform/content/ColorFieldCodec.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void BoardUnitResourceBarViewElement::Deserialize(const Engine::FieldReader& fields) {
  BoardUnitViewElement::Deserialize(fields);
  fields.Read("slider", slider);
  fields.Read("baseAttribute", baseAttribute);
  fields.Read("maxAttribute", maxAttribute);
  fields.Read("playerTeamBarColor", playerTeamBarColor);
  fields.Read("enemyTeamBarColor", enemyTeamBarColor);
  fields.Read("fillImage", fillImage);
}

void BoardUnitResourceBarViewElement::Setup() {
  follower_.Follow(boardUnit->AttributesController(), baseAttribute, [this](float current) { Show(current); });
  if (fillImage) {
    const bool player = boardUnit->team() == Core::Units::Teams::Teams::Player;
    fillImage->SetColor(player ? playerTeamBarColor : enemyTeamBarColor);
  }
}

void BoardUnitResourceBarViewElement::Show(float current) {
  if (!slider) return;
  const float maximum = boardUnit->AttributesController()->GetAttributeValue(maxAttribute);
  // A maximum of 0 or less empties the bar instead of dividing by it; 150 of 600 gives 0.25.
  slider->SetValue(maximum > 0.0f ? current / maximum : 0.0f);
}

// The callback given to the follower holds a raw pointer to this object, so the following must end
// with it.
void BoardUnitResourceBarViewElement::OnDestroy() { follower_.Stop(); }

}  // namespace Vantorel
