#pragma once

#include <optional>
#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel::View::HUB {

// Shown while the standard gacha box can be opened: a token, or enough hard currency for its
// alternative price.
//   {"$type": "GachaNotificationIconView", "notification": {"$id": 9}}
class GachaNotificationIconView : public Engine::Behaviour {
 public:
  void UpdateIconVisibility();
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

  Engine::Ref<Engine::GameObject> notification_;
  std::optional<Engine::Subscription> subscription_;
};

}  // namespace Vantorel::View::HUB
