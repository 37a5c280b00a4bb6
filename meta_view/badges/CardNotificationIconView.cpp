/*
 * Shows or hides the mark of a single card from the availability that the card service reports for
 * its id. A new id, a matching change event and the base class's evaluation all lead to
 * UpdateIconVisibility.
 */
#include "meta_view/badges/CardNotificationIconView.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::View::HUB {

void CardNotificationIconView::Deserialize(const Engine::FieldReader& fields) {
  NotificationIconView::Deserialize(fields);
  fields.Read("turnOnIfLevelUp", turnOnIfLevelUp_);
  fields.Read("turnOnIfRankUp", turnOnIfRankUp_);
  fields.Read("cardId", cardId_);
}

void CardNotificationIconView::Configure(Engine::GameObject* notification, bool turnOnIfLevelUp, bool turnOnIfRankUp) {
  SetNotification(notification);
  turnOnIfLevelUp_ = turnOnIfLevelUp;
  turnOnIfRankUp_ = turnOnIfRankUp;
}

void CardNotificationIconView::Subscribe() {
  ListenToCards([this](const std::string& specificCardId) { OnOnNotificationCreditChanged(specificCardId); });
}

void CardNotificationIconView::SetCardId(std::string cardId) {
  cardId_ = std::move(cardId);
  UpdateIconVisibility();
}

void CardNotificationIconView::OnOnNotificationCreditChanged(const std::string& specificCardId) {
  // An empty id in the event counts as a change to every card, so each of these badges evaluates
  // again.
  if (specificCardId.empty() || specificCardId == cardId_) UpdateIconVisibility();
}

void CardNotificationIconView::UpdateIconVisibility() {
  auto cards = ServiceLocator::GameServices::GetService<ICardService>();
  // Without the card service the mark keeps its present state, unlike an unknown card, which hides
  // it.
  if (!cards) return;
  // A card with nothing known about it has nothing to upgrade: the marker never stays on from the
  // card the view showed before.
  CardNotificationAvailability availability;
  if (cardId_.empty() || !cards->TryGetCardProgressionNotification(cardId_, availability)) {
    SetShown(false);
    return;
  }
  // Each flag lets through only its own kind of upgrade. With turnOnIfLevelUp set and
  // turnOnIfRankUp clear, a card that can only rank up shows no mark.
  SetShown((turnOnIfLevelUp_ && availability.IsLevelUpAvailable) || (turnOnIfRankUp_ && availability.IsRankUpAvailable));
}

}  // namespace Vantorel::View::HUB
