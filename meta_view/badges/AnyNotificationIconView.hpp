#pragma once

#include <string>

#include "meta_view/badges/NotificationIconView.hpp"

namespace Vantorel::View::HUB {

// Shown while some card can progress or the standard gacha box can be opened. Changes only
// switch it on; it goes off when it is next enabled and neither holds.
//   {"$type": "AnyNotificationIconView", "notification": {"$id": 9}}
class AnyNotificationIconView : public NotificationIconView {
 public:
  bool ShouldIconBeActiveRegardingCards() const;
  bool ShouldIconBeActiveRegardingGacha() const;
  void OnOnNotificationCreditChanged(const std::string& cardId);
  void OnCreditChangedEvent(const std::string& creditName);

 protected:
  void Subscribe() override;
  // The gacha is looked at only when no card can progress.
  void Evaluate() override { SetShown(ShouldIconBeActiveRegardingCards() || ShouldIconBeActiveRegardingGacha()); }
};

}  // namespace Vantorel::View::HUB
