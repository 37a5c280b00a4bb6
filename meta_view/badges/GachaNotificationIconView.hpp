#pragma once

#include <string>

#include "meta_view/badges/NotificationIconView.hpp"

namespace Vantorel::View::HUB {

// Shown while the standard gacha box can be opened: a token, or enough hard currency for its
// alternative price.
//   {"$type": "GachaNotificationIconView", "notification": {"$id": 9}}
class GachaNotificationIconView : public NotificationIconView {
 public:
  void UpdateIconVisibility();
  void OnCreditChangedEvent(const std::string& creditName);

 protected:
  void Subscribe() override;
  void Evaluate() override { UpdateIconVisibility(); }
};

}  // namespace Vantorel::View::HUB
