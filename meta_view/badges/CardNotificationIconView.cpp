#include "meta_view/badges/CardNotificationIconView.hpp"

#include "battle/stage_link/ICardService.hpp"
#include "meta_view/badges/BadgeConditions.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::View::HUB {

using ServiceLocator::GameServices;

void CardNotificationIconView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("notification", notification_);
  fields.Read("turnOnIfLevelUp", turnOnIfLevelUp_);
  fields.Read("turnOnIfRankUp", turnOnIfRankUp_);
  fields.Read("cardId", cardId_);
}

void CardNotificationIconView::Configure(Engine::GameObject* notification, bool turnOnIfLevelUp, bool turnOnIfRankUp) {
  notification_ = notification;
  turnOnIfLevelUp_ = turnOnIfLevelUp;
  turnOnIfRankUp_ = turnOnIfRankUp;
}

void CardNotificationIconView::Awake() {
  if (notification_) notification_->SetActive(false);
}

void CardNotificationIconView::Start() {
  BadgeConditions::AfterServicesStart<CardNotificationIconView>(this, &CardNotificationIconView::Subscribe).Forget();
}

void CardNotificationIconView::OnEnable() {
  BadgeConditions::AfterServicesStart<CardNotificationIconView>(this, &CardNotificationIconView::UpdateIconVisibility)
      .Forget();
}

void CardNotificationIconView::Subscribe() {
  if (auto cards = GameServices::GetService<ICardService>()) {
    subscription_ = cards->OnNotificationCreditChanged().Add(
        [this](const std::string& specificCardId) { OnOnNotificationCreditChanged(specificCardId); });
  }
  UpdateIconVisibility();
}

void CardNotificationIconView::OnDestroy() {
  auto cards = GameServices::GetService<ICardService>();
  if (cards && subscription_) cards->OnNotificationCreditChanged().Remove(*subscription_);
  subscription_.reset();
}

void CardNotificationIconView::SetCardId(std::string cardId) {
  cardId_ = std::move(cardId);
  UpdateIconVisibility();
}

void CardNotificationIconView::OnOnNotificationCreditChanged(const std::string& specificCardId) {
  if (specificCardId.empty() || specificCardId == cardId_) UpdateIconVisibility();
}

void CardNotificationIconView::UpdateIconVisibility() {
  auto cards = GameServices::GetService<ICardService>();
  if (cardId_.empty() || !cards || !notification_) return;
  CardNotificationAvailability availability;
  if (!cards->TryGetCardProgressionNotification(cardId_, availability)) return;
  notification_->SetActive((turnOnIfLevelUp_ && availability.IsLevelUpAvailable) ||
                           (turnOnIfRankUp_ && availability.IsRankUpAvailable));
}

}  // namespace Vantorel::View::HUB
