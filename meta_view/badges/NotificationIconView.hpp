#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"

namespace Vantorel::View::HUB {

// What every badge does with its mark: hidden when the badge is made; once the services have
// started, on its first frame it starts listening and evaluates, and each time it is enabled it
// evaluates again; it stops listening when destroyed.
class NotificationIconView : public Engine::Behaviour {
 public:
  void SetNotification(Engine::GameObject* notification) { notification_ = notification; }
  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  // Subscribes through ListenToCards / ListenToCredits.
  virtual void Subscribe() = 0;
  // The evaluation at the first frame and at each enabling.
  virtual void Evaluate() = 0;

  void ListenToCards(std::function<void(const std::string& cardId)> handler);
  void ListenToCredits(std::function<void(const std::string& creditName)> handler);
  Engine::GameObject* notification() const { return notification_.Get(); }
  void SetShown(bool shown) {
    if (notification_) notification_->SetActive(shown);
  }
  bool IsHidden() const { return notification_ && !notification_->activeSelf(); }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void SubscribeAndEvaluate();

  Engine::Ref<Engine::GameObject> notification_;
  std::optional<Engine::Subscription> cardSubscription_;
  std::optional<Engine::Subscription> creditSubscription_;
};

}  // namespace Vantorel::View::HUB
