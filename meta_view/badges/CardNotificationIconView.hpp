#pragma once

#include <string>

#include "meta_view/badges/NotificationIconView.hpp"

namespace Vantorel::View::HUB {

// One card's badge: shown while that card can be levelled up (turnOnIfLevelUp) or ranked up
// (turnOnIfRankUp).
//   {"$type": "CardNotificationIconView", "notification": {"$id": 9}, "turnOnIfLevelUp": true,
//    "turnOnIfRankUp": true, "cardId": "002"}
class CardNotificationIconView : public NotificationIconView {
 public:
  const std::string& CardId() const { return cardId_; }
  // Keeps the id and evaluates again (an inventory entry given another card).
  void SetCardId(std::string cardId);
  // An empty id, or a card the service holds nothing for, leaves the badge as it is.
  void UpdateIconVisibility();
  void OnOnNotificationCreditChanged(const std::string& specificCardId);

  void Configure(Engine::GameObject* notification, bool turnOnIfLevelUp, bool turnOnIfRankUp);
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Subscribe() override;
  void Evaluate() override { UpdateIconVisibility(); }

 private:
  bool turnOnIfLevelUp_ = false;
  bool turnOnIfRankUp_ = false;
  std::string cardId_;
};

}  // namespace Vantorel::View::HUB
