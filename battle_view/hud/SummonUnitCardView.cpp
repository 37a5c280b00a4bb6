/*
 * Hands one card to both the base card view and the summon button, which is optional.
 */
#include "battle_view/hud/SummonUnitCardView.hpp"

#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void SummonUnitCardView::Setup(std::shared_ptr<::Vantorel::UnitCard> unitCard, SummonUnitButton::Availability buttonAvailabilityFunc) {
  UnitCardView::Setup(unitCard);
  // The card is moved only here, after the base Setup has been given its copy.
  if (summonButton) summonButton->Setup(std::move(unitCard), std::move(buttonAvailabilityFunc));
}

void SummonUnitCardView::Deserialize(const Engine::FieldReader& fields) {
  UnitCardView::Deserialize(fields);
  fields.Read("summonButton", summonButton);
}

}  // namespace Vantorel
