/*
 * Carries the life cycle shared by the badges. Start and OnEnable each launch a task that waits
 * for the services; the first then subscribes and evaluates, the second only evaluates. The
 * derived class supplies both steps, and the subscriptions it makes are kept here until OnDestroy.
 */
#include "meta_view/badges/NotificationIconView.hpp"

#include "battle/cards/ICardService.hpp"
#include "economy/credits/ICredits.hpp"
#include "meta_view/badges/BadgeConditions.hpp"
#include "platform/content/FieldReader.hpp"

namespace Vantorel::View::HUB {

using ServiceLocator::GameServices;

void NotificationIconView::Deserialize(const Engine::FieldReader& fields) { fields.Read("notification", notification_); }

void NotificationIconView::Awake() { SetShown(false); }

void NotificationIconView::Start() {
  BadgeConditions::AfterServicesStart<NotificationIconView>(this, &NotificationIconView::SubscribeAndEvaluate).Forget();
}

void NotificationIconView::OnEnable() {
  BadgeConditions::AfterServicesStart<NotificationIconView>(this, &NotificationIconView::Evaluate).Forget();
}

void NotificationIconView::SubscribeAndEvaluate() {
  // Listening starts before the evaluation, so a change raised while evaluating is not missed.
  Subscribe();
  Evaluate();
}

void NotificationIconView::ListenToCards(std::function<void(const std::string&)> handler) {
  // There is one slot for the card subscription, so call this at most once per badge: a second
  // call would overwrite the handle that OnDestroy needs to remove the first.
  if (auto cards = GameServices::GetService<ICardService>()) cardSubscription_ = cards->OnNotificationCreditChanged().Add(std::move(handler));
}

void NotificationIconView::ListenToCredits(std::function<void(const std::string&)> handler) {
  if (auto credits = GameServices::GetService<BrannicGames::ICredits>()) {
    creditSubscription_ = credits->SubscribeCreditChanged(std::move(handler));
  }
}

void NotificationIconView::OnDestroy() {
  auto cards = GameServices::GetService<ICardService>();
  // The handlers given by the badges capture their this pointer, so they must be removed before
  // the object goes. The slot is empty if the badge is destroyed before it subscribed.
  if (cards && cardSubscription_) cards->OnNotificationCreditChanged().Remove(*cardSubscription_);
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  if (credits && creditSubscription_) credits->UnsubscribeCreditChanged(*creditSubscription_);
  cardSubscription_.reset();
  creditSubscription_.reset();
}

}  // namespace Vantorel::View::HUB
