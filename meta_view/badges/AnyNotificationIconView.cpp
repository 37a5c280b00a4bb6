/*
 * Combines the card and gacha conditions in one badge that listens to both sources. Each handler
 * checks only its own condition, and only while the mark is hidden.
 */
#include "meta_view/badges/AnyNotificationIconView.hpp"

#include "meta_view/badges/BadgeConditions.hpp"

namespace Vantorel::View::HUB {

void AnyNotificationIconView::Subscribe() {
  ListenToCards([this](const std::string& cardId) { OnOnNotificationCreditChanged(cardId); });
  ListenToCredits([this](const std::string& creditName) { OnCreditChangedEvent(creditName); });
}

bool AnyNotificationIconView::ShouldIconBeActiveRegardingCards() const {
  return BadgeConditions::IsAnyCardProgressionAvailable();
}

bool AnyNotificationIconView::ShouldIconBeActiveRegardingGacha() const { return BadgeConditions::IsGachaAvailable(); }

void AnyNotificationIconView::OnOnNotificationCreditChanged(const std::string&) {
  // The guard matters: without it, a card change that finds no upgrade would switch off a mark
  // that the gacha had switched on.
  if (IsHidden()) SetShown(ShouldIconBeActiveRegardingCards());
}

void AnyNotificationIconView::OnCreditChangedEvent(const std::string& creditName) {
  if (IsHidden() && BadgeConditions::IsGachaCredit(creditName)) SetShown(ShouldIconBeActiveRegardingGacha());
}

}  // namespace Vantorel::View::HUB
