#pragma once

#include <optional>
#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel::View::HUB {

// Shown while some card can progress or the standard gacha box can be opened. Changes only
// switch it on; it goes off when it is next enabled and neither holds.
//   {"$type": "AnyNotificationIconView", "notification": {"$id": 9}}
class AnyNotificationIconView : public Engine::Behaviour {
 public:
  bool ShouldIconBeActiveRegardingCards() const;
  bool ShouldIconBeActiveRegardingGacha() const;
  void OnOnNotificationCreditChanged(const std::string& cardId);
  void OnCreditChangedEvent(const std::string& creditName);

  void SetNotification(Engine::GameObject* notification) { notification_ = notification; }
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void UpdateIconVisibility();
  bool IsHidden() const { return notification_ && !notification_->activeSelf(); }

  Engine::Ref<Engine::GameObject> notification_;
  std::optional<Engine::Subscription> cardSubscription_;
  std::optional<Engine::Subscription> creditSubscription_;
};

}  // namespace Vantorel::View::HUB
