/*
 * Fills a faction's icon, background colour and name from the current view value. Colour and name
 * are set at once, while the icon follows when its sprite has loaded.
 */
#include "battle_view/cards/FactionView.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle_view/cards/CardSpriteLoading.hpp"
#include "app_core/constants/GameConstants.hpp"
#include "battle_view/cards/CardTagKeys.hpp"
#include "battle_view/cards/IUnitCardViewService.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

std::string FactionView::FactionNameLocalizationKey() const { return TagKey(FactionNameLocalizationFormat, Faction()); }

void FactionView::Deserialize(const Engine::FieldReader& fields) {
  View<Factions>::Deserialize(fields);
  fields.Read("factionNameLocalizeText", factionNameLocalizeText);
  fields.Read("factionIcon", factionIcon);
  fields.Read("background", background);
}

void FactionView::UpdateViewInternal() {
  auto service = ServiceLocator::GameServices::GetService<IUnitCardViewService>();
  if (service) {
    // Forget lets the load run on without holding up the rest of the update.
    if (factionIcon) ShowWhenLoaded(service->GetFactionSprite(Faction()), factionIcon).Forget();
    if (background) background->SetColor(service->GetFactionBackgroundColor(Faction()));
  }
  // Outside the service check, so the name is still set when no card view service is available.
  if (factionNameLocalizeText) factionNameLocalizeText->SetKey(FactionNameLocalizationKey(), Constants::GameConstants::Localization::GeneralTable);
}

}  // namespace Vantorel
