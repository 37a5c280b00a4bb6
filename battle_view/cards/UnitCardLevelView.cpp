/*
 * Passes a card's level and its current rank's level cap, in that order, to the text; without a
 * card it does nothing.
 */
#include "battle_view/cards/UnitCardLevelView.hpp"

namespace Vantorel {

void UnitCardLevelView::UpdateViewInternal() {
  if (!UnitCard()) return;
  SetText({UnitCard()->PlayerCardLevel().ToString(), UnitCard()->CurrentRankConfig().LevelCap.ToString()}).Forget();
}

}  // namespace Vantorel
