/*
 * Evaluates the gacha condition again when one of the credits it depends on changes; other credits
 * are ignored. Unlike a badge that only switches on, this one also goes off when the credit is
 * spent.
 */
#include "meta_view/badges/GachaNotificationIconView.hpp"

#include "meta_view/badges/BadgeConditions.hpp"

namespace Vantorel::View::HUB {

void GachaNotificationIconView::Subscribe() {
  ListenToCredits([this](const std::string& creditName) { OnCreditChangedEvent(creditName); });
}

void GachaNotificationIconView::OnCreditChangedEvent(const std::string& creditName) {
  if (BadgeConditions::IsGachaCredit(creditName)) UpdateIconVisibility();
}

void GachaNotificationIconView::UpdateIconVisibility() { SetShown(BadgeConditions::IsGachaAvailable()); }

}  // namespace Vantorel::View::HUB
