/*
 * Draws a role tag as an icon from the card view service and a localised name. The two parts are
 * independent, so a missing service or icon doesn't keep the name from being set.
 */
#include "battle_view/cards/UnitRoleView.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle_view/cards/CardSpriteLoading.hpp"
#include "app_core/constants/GameConstants.hpp"
#include "battle_view/cards/CardTagKeys.hpp"
#include "battle_view/cards/IUnitCardViewService.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel {

std::string UnitRoleView::RoleNameLocalizationKey() const { return TagKey(RoleNameLocalizationFormat, Role()); }

void UnitRoleView::Deserialize(const Engine::FieldReader& fields) {
  View<UnitRoles>::Deserialize(fields);
  fields.Read("roleNameLocalizeText", roleNameLocalizeText);
  fields.Read("roleIcon", roleIcon);
}

void UnitRoleView::UpdateViewInternal() {
  auto service = ServiceLocator::GameServices::GetService<IUnitCardViewService>();
  // The icon's load is not awaited, so the name below is set without waiting for the sprite.
  if (service && roleIcon) ShowWhenLoaded(service->GetRoleSprite(Role()), roleIcon).Forget();
  if (roleNameLocalizeText) roleNameLocalizeText->SetKey(RoleNameLocalizationKey(), Constants::GameConstants::Localization::GeneralTable);
}

}  // namespace Vantorel
