#pragma once

#include <functional>

#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"
#include "services/privacy/ConsentStatus.hpp"

namespace BrannicGames::PrivacyPolicy {

// One consent provider: a way of asking the player for consent and of keeping the answer.
class IPrivacyProvider {
 public:
  using ConsentUpdateCallback = std::function<void(bool)>;

  virtual ~IPrivacyProvider() = default;

  // Whether the provider works on this device.
  virtual Engine::Task<bool> IsAvailable() = 0;
  // Whether the player has agreed.
  virtual Engine::Task<bool> HasGeneralConsent() = 0;
  virtual Engine::Task<ConsentStatus> GetConsentStatus() = 0;
  // Records an answer.
  virtual Engine::Task<void> SetConsent(bool agree) = 0;
  // Asks the player; completes when the provider holds an answer.
  virtual Engine::Task<void> RequestConsent() = 0;
  // Lets the player look at or change the answer.
  virtual Engine::Task<void> OpenConsentSettings() = 0;
  // Consent-update subscribers are called with the consent in the order they subscribed; one
  // is known by its key, so removing a key that is not subscribed changes nothing.
  virtual void RegisterOnConsentUpdate(const Engine::HandlerKey& key, ConsentUpdateCallback callback) = 0;
  virtual void UnregisterOnConsentUpdate(const Engine::HandlerKey& key) = 0;
};

}  // namespace BrannicGames::PrivacyPolicy
