#include "meta_view/badges/GachaNotificationIconView.hpp"

#include "economy/credits/ICredits.hpp"
#include "meta_view/badges/BadgeConditions.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::View::HUB {

using ServiceLocator::GameServices;

void GachaNotificationIconView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("notification", notification_);
}

void GachaNotificationIconView::Awake() {
  if (notification_) notification_->SetActive(false);
}

void GachaNotificationIconView::Start() {
  BadgeConditions::AfterServicesStart<GachaNotificationIconView>(this, &GachaNotificationIconView::Subscribe).Forget();
}

void GachaNotificationIconView::OnEnable() {
  BadgeConditions::AfterServicesStart<GachaNotificationIconView>(this, &GachaNotificationIconView::UpdateIconVisibility)
      .Forget();
}

void GachaNotificationIconView::Subscribe() {
  if (auto credits = GameServices::GetService<BrannicGames::ICredits>()) {
    subscription_ =
        credits->SubscribeCreditChanged([this](const std::string& creditName) { OnCreditChangedEvent(creditName); });
  }
  UpdateIconVisibility();
}

void GachaNotificationIconView::OnDestroy() {
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  if (credits && subscription_) credits->UnsubscribeCreditChanged(*subscription_);
  subscription_.reset();
}

void GachaNotificationIconView::OnCreditChangedEvent(const std::string& creditName) {
  if (BadgeConditions::IsGachaCredit(creditName)) UpdateIconVisibility();
}

void GachaNotificationIconView::UpdateIconVisibility() {
  if (notification_) notification_->SetActive(BadgeConditions::IsGachaAvailable());
}

}  // namespace Vantorel::View::HUB
