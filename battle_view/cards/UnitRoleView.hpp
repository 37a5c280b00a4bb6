/*
 * Shows one UnitRoles value as an icon and a localised name. The role is the base view's
 * ViewObject, so Role() reads what the view holds at that moment and there is no second copy to
 * keep in step.
 */
#pragma once

#include <string>

#include "battle/stage_link/UnitRoles.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "presentation/views/common/View.hpp"
#include "presentation/views/localization/LocalizeText.hpp"

namespace Vantorel {

// A card's role: its icon and localised name.
class UnitRoleView : public ::Vantorel::View::Common::View<UnitRoles> {
 public:
  static constexpr const char* RoleNameLocalizationFormat = "card_role_{0}";

  Engine::Ref<BrannicGames::Localization::LocalizeText> roleNameLocalizeText;
  Engine::Ref<Engine::Image> roleIcon;

  UnitRoles Role() const { return ViewObject; }
  std::string RoleNameLocalizationKey() const;

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void UpdateViewInternal() override;
};

}  // namespace Vantorel
