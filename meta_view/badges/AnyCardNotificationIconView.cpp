/*
 * Ties one badge to the progression of all cards: whichever card id is reported, the whole
 * condition is evaluated again.
 */
#include "meta_view/badges/AnyCardNotificationIconView.hpp"

#include "meta_view/badges/BadgeConditions.hpp"

namespace Vantorel::View::HUB {

void AnyCardNotificationIconView::Subscribe() {
  ListenToCards([this](const std::string& cardId) { OnOnNotificationCreditChanged(cardId); });
}

void AnyCardNotificationIconView::UpdateIconVisibility() { SetShown(BadgeConditions::IsAnyCardProgressionAvailable()); }

}  // namespace Vantorel::View::HUB
