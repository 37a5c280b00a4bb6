#pragma once

#include <string>

#include "meta_view/badges/NotificationIconView.hpp"

namespace Vantorel::View::HUB {

// Shown while some owned card can be levelled or ranked up.
//   {"$type": "AnyCardNotificationIconView", "notification": {"$id": 9}}
class AnyCardNotificationIconView : public NotificationIconView {
 public:
  void UpdateIconVisibility();
  void OnOnNotificationCreditChanged(const std::string&) { UpdateIconVisibility(); }

 protected:
  void Subscribe() override;
  void Evaluate() override { UpdateIconVisibility(); }
};

}  // namespace Vantorel::View::HUB
