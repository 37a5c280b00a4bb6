/*
 * Asks the card view service for the portrait that belongs to the bound card's config ID and shows
 * it in the image.
 */
#include "battle_view/cards/UnitCardPortraitView.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle_view/cards/CardSpriteLoading.hpp"
#include "battle_view/cards/IUnitCardViewService.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

void UnitCardPortraitView::Deserialize(const Engine::FieldReader& fields) {
  View::Deserialize(fields);
  fields.Read("portraitImage", portraitImage);
}

void UnitCardPortraitView::UpdateViewInternal() {
  auto service = ServiceLocator::GameServices::GetService<IUnitCardViewService>();
  if (!service || !portraitImage || !UnitCard()) return;
  // The load is started but not awaited, so the redraw returns without waiting for the sprite.
  ShowWhenLoaded(service->GetUnitPortraitSprite(UnitCard()->CardConfig()->ID()), portraitImage).Forget();
}

}  // namespace Vantorel
