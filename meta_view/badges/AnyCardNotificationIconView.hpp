#pragma once

#include <optional>
#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel::View::HUB {

// Shown while some owned card can be levelled or ranked up.
//   {"$type": "AnyCardNotificationIconView", "notification": {"$id": 9}}
class AnyCardNotificationIconView : public Engine::Behaviour {
 public:
  void UpdateIconVisibility();
  void OnOnNotificationCreditChanged(const std::string& cardId);

  void SetNotification(Engine::GameObject* notification) { notification_ = notification; }
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Subscribe();

  Engine::Ref<Engine::GameObject> notification_;
  std::optional<Engine::Subscription> subscription_;
};

}  // namespace Vantorel::View::HUB
