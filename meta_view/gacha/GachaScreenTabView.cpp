/*
 * Fills one gacha tab with its box's name and the balance of the given credit, and reports its box
 * if it starts selected.
 */
#include "meta_view/gacha/GachaScreenTabView.hpp"

#include "meta_view/gacha/UnitsGachaScreenView.hpp"
#include "platform/content/FieldReader.hpp"

namespace Meta::Gacha::View {

void GachaScreenTabView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("startSelected", startSelected_);
  fields.Read("gachaBoxConfig", gachaBoxConfig_);
  fields.Read("tokenNameTextView", tokenNameTextView_);
  fields.Read("gachaTokenValueView", gachaTokenValueView_);
  fields.Read("gachaTokenSpriteView", gachaTokenSpriteView_);
  fields.Read("toggleButton", toggleButton_);
  fields.Read("unitsGachaScreenView", unitsGachaScreenView_);
}

void GachaScreenTabView::Setup(const std::string& gachaCreditId, const OnTabSelected& onTabSelected) {
  if (tokenNameTextView_ && gachaBoxConfig_) tokenNameTextView_->SetText(gachaBoxConfig_->BoxName());
  if (gachaTokenValueView_) gachaTokenValueView_->Setup(gachaCreditId);
  // The callback runs inside Setup, so whatever it relies on must be ready before the tab is set
  // up.
  if (startSelected_ && onTabSelected) onTabSelected(gachaBoxConfig_);
}

}  // namespace Meta::Gacha::View
