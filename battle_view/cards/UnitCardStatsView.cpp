/*
 * Draws a card's power number first and its attribute rows second. The power comes from the first
 * tier's attributes with the card's level and rank, while the rows are child views that are given
 * fresh data on each redraw. Nothing is drawn without a card.
 */
#include "battle_view/cards/UnitCardStatsView.hpp"

#include <stdexcept>

#include "battle_view/cards/CardPowerNumber.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/text/Format.hpp"

namespace Vantorel {

void UnitCardStatsView::Deserialize(const Engine::FieldReader& fields) {
  View::Deserialize(fields);
  fields.Read("currentAttributeViews", currentAttributeViews);
  fields.Read("diffAttributeViews", diffAttributeViews);
  fields.Read("powerText", powerText);
}

void UnitCardStatsView::UpdateViewInternal() {
  if (!unitCard()) return;
  UpdatePowerView();
  UpdateAttributeViews();
}

void UnitCardStatsView::UpdatePowerView() {
  if (!powerText) return;
  const auto& tiers = unitCard()->CardConfig()->UnitTierArgs();
  // front() below is undefined on an empty list. The throw also ends the redraw before the
  // attribute rows are reached.
  if (tiers.empty()) {
    throw std::invalid_argument("The card " + unitCard()->CardConfig()->ID() + " has no tier 0 to show a power number of");
  }
  const int32_t base = CardPowerNumber::BasePower(tiers.front().attributes);
  // ShownPower is given one-based level and rank, so the lowest of each is passed as 1.
  const float shown = CardPowerNumber::ShownPower(base, unitCard()->PlayerCardLevel().OneBasedValue(),
                                                  unitCard()->PlayerCardRank().OneBasedValue());
  powerText->SetText(Engine::Format("{0}", shown));
}

void UnitCardStatsView::UpdateAttributeViews() {
  // Zero offsets mean the card's present level and rank; all the current rows share this one
  // table.
  auto current = unitCard()->GetPlayerMetaProgressionBakedAttributesController(BaseTierValue, 0, 0);
  for (auto& view : currentAttributeViews) {
    if (view) view->SetupAndUpdate(current).Forget();
  }
  const bool belowCap = unitCard()->PlayerCardLevel() < unitCard()->PlayerCardCurrentLevelCap();
  for (auto& view : diffAttributeViews) {
    if (!view) continue;
    if (belowCap) {
      // The offsets compare the card as it stands (0, 0) with the same card one level higher at an
      // unchanged rank (1, 0).
      view->SetupAndUpdate(UnitCardAttributeDiffViewArgs(unitCard(), 0, 0, 1, 0)).Forget();
      view->Show();
    } else {
      // At the cap there is no next level to preview. The view is hidden, not destroyed, so a
      // later redraw below the cap can show it again.
      view->Hide();
    }
  }
}

}  // namespace Vantorel
