#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"
#include "services/privacy/IPrivacyProvider.hpp"

namespace BrannicGames::PrivacyPolicy {

// The privacy facade: the consent providers, the main one among them, one request of every open
// consent, and the main provider's later consent updates.
class IPrivacyPolicy {
 public:
  virtual ~IPrivacyPolicy() = default;

  // The provider of exactly class T (a class derived from T does not match). Fails with
  // std::out_of_range "Requested <IPrivacyProvider's full name> of type <T's full name> was not found.".
  template <class T>
  std::shared_ptr<T> GetPrivacyProvider() {
    return std::static_pointer_cast<T>(FindPrivacyProvider(std::type_index(typeid(T)), T::FullName));
  }

  virtual Engine::Task<std::shared_ptr<IPrivacyProvider>> GetMainPrivacyProvider() = 0;
  virtual Engine::Task<void> RequestAllPrivacyPolicies() = 0;
  virtual Engine::Task<void> OpenPrivacySettings() = 0;
  virtual void RegisterOnMainPrivacyProviderConsentUpdate(const Engine::HandlerKey& key,
                                                          std::function<void(bool)> callback) = 0;
  virtual void UnregisterOnMainPrivacyProviderConsentUpdate(const Engine::HandlerKey& key) = 0;

 protected:
  virtual std::shared_ptr<IPrivacyProvider> FindPrivacyProvider(std::type_index type, const std::string& fullName) = 0;
};

}  // namespace BrannicGames::PrivacyPolicy
