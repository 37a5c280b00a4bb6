#pragma once

#include <memory>
#include <string>

#include "app_core/logger/ILogger.hpp"
#include "services/privacy/IPrivacyProvider.hpp"

namespace BrannicGames::PrivacyPolicy::Providers {

// What every consent provider shares: the consent-update subscribers and the error line of an
// operation a provider does not support.
class PrivacyProviderBase : public IPrivacyProvider {
 public:
  static constexpr const char* FullName = "BrannicGames.PrivacyPolicy.Providers.PrivacyProviderBase";

  explicit PrivacyProviderBase(std::shared_ptr<ILogger> logger);

  // Calls every consent-update subscriber with agree, in order of subscription.
  Engine::Task<void> SetConsent(bool agree) override;
  void RegisterOnConsentUpdate(const Engine::HandlerKey& key, ConsentUpdateCallback callback) final;
  void UnregisterOnConsentUpdate(const Engine::HandlerKey& key) final;

 protected:
  // "{0} does not support {1}" at the error level, {0} being the provider's full class name.
  template <class T>
  void LogUnsupportedMethod(const std::string& methodName) const {
    LogUnsupported(T::FullName, methodName);
  }

  std::shared_ptr<ILogger> logger;

 private:
  void LogUnsupported(const std::string& className, const std::string& methodName) const;

  Engine::Event<bool> onConsentUpdate;
};

}  // namespace BrannicGames::PrivacyPolicy::Providers
