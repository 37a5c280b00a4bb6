#include "meta_view/badges/AnyCardNotificationIconView.hpp"

#include "battle/stage_link/ICardService.hpp"
#include "meta_view/badges/BadgeConditions.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::View::HUB {

using ServiceLocator::GameServices;

void AnyCardNotificationIconView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("notification", notification_);
}

void AnyCardNotificationIconView::Awake() {
  if (notification_) notification_->SetActive(false);
}

void AnyCardNotificationIconView::Start() {
  BadgeConditions::AfterServicesStart<AnyCardNotificationIconView>(this, &AnyCardNotificationIconView::Subscribe).Forget();
}

void AnyCardNotificationIconView::OnEnable() {
  BadgeConditions::AfterServicesStart<AnyCardNotificationIconView>(this, &AnyCardNotificationIconView::UpdateIconVisibility)
      .Forget();
}

void AnyCardNotificationIconView::Subscribe() {
  if (auto cards = GameServices::GetService<ICardService>()) {
    subscription_ = cards->OnNotificationCreditChanged().Add(
        [this](const std::string& cardId) { OnOnNotificationCreditChanged(cardId); });
  }
  UpdateIconVisibility();
}

void AnyCardNotificationIconView::OnDestroy() {
  auto cards = GameServices::GetService<ICardService>();
  if (cards && subscription_) cards->OnNotificationCreditChanged().Remove(*subscription_);
  subscription_.reset();
}

void AnyCardNotificationIconView::OnOnNotificationCreditChanged(const std::string&) { UpdateIconVisibility(); }

void AnyCardNotificationIconView::UpdateIconVisibility() {
  if (notification_) notification_->SetActive(BadgeConditions::IsAnyCardProgressionAvailable());
}

}  // namespace Vantorel::View::HUB
