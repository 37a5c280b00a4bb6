#include "meta_view/badges/AnyNotificationIconView.hpp"

#include "battle/stage_link/ICardService.hpp"
#include "economy/credits/ICredits.hpp"
#include "meta_view/badges/BadgeConditions.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::View::HUB {

using ServiceLocator::GameServices;

void AnyNotificationIconView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("notification", notification_);
}

void AnyNotificationIconView::Awake() {
  if (notification_) notification_->SetActive(false);
}

void AnyNotificationIconView::Start() {
  BadgeConditions::AfterServicesStart<AnyNotificationIconView>(this, &AnyNotificationIconView::Subscribe).Forget();
}

void AnyNotificationIconView::OnEnable() {
  BadgeConditions::AfterServicesStart<AnyNotificationIconView>(this, &AnyNotificationIconView::UpdateIconVisibility)
      .Forget();
}

void AnyNotificationIconView::Subscribe() {
  if (auto cards = GameServices::GetService<ICardService>()) {
    cardSubscription_ =
        cards->OnNotificationCreditChanged().Add([this](const std::string& cardId) { OnOnNotificationCreditChanged(cardId); });
  }
  if (auto credits = GameServices::GetService<BrannicGames::ICredits>()) {
    creditSubscription_ =
        credits->SubscribeCreditChanged([this](const std::string& creditName) { OnCreditChangedEvent(creditName); });
  }
  UpdateIconVisibility();
}

void AnyNotificationIconView::OnDestroy() {
  auto cards = GameServices::GetService<ICardService>();
  if (cards && cardSubscription_) cards->OnNotificationCreditChanged().Remove(*cardSubscription_);
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  if (credits && creditSubscription_) credits->UnsubscribeCreditChanged(*creditSubscription_);
  cardSubscription_.reset();
  creditSubscription_.reset();
}

bool AnyNotificationIconView::ShouldIconBeActiveRegardingCards() const {
  return BadgeConditions::IsAnyCardProgressionAvailable();
}

bool AnyNotificationIconView::ShouldIconBeActiveRegardingGacha() const { return BadgeConditions::IsGachaAvailable(); }

void AnyNotificationIconView::UpdateIconVisibility() {
  if (notification_) notification_->SetActive(ShouldIconBeActiveRegardingCards() || ShouldIconBeActiveRegardingGacha());
}

void AnyNotificationIconView::OnOnNotificationCreditChanged(const std::string&) {
  if (IsHidden()) notification_->SetActive(ShouldIconBeActiveRegardingCards());
}

void AnyNotificationIconView::OnCreditChangedEvent(const std::string& creditName) {
  if (IsHidden() && BadgeConditions::IsGachaCredit(creditName)) notification_->SetActive(ShouldIconBeActiveRegardingGacha());
}

}  // namespace Vantorel::View::HUB
