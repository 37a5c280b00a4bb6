/*
 * Holds the logger and the consent-update subscribers for the concrete providers. A provider that
 * keeps an answer calls the base SetConsent at the end of its own, and that call is what reaches
 * the subscribers.
 */
#include "services/privacy/PrivacyProviderBase.hpp"

#include <stdexcept>
#include <utility>

namespace BrannicGames::PrivacyPolicy::Providers {

PrivacyProviderBase::PrivacyProviderBase(std::shared_ptr<ILogger> logger) : logger(std::move(logger)) {
  // The parameter has been moved from, so the member is the one to test.
  if (!this->logger) throw std::invalid_argument("A privacy provider needs a logger");
}

Engine::Task<void> PrivacyProviderBase::SetConsent(bool agree) {
  onConsentUpdate.Invoke(agree);
  return Engine::Tasks::CompletedTask();
}

void PrivacyProviderBase::RegisterOnConsentUpdate(const Engine::HandlerKey& key, ConsentUpdateCallback callback) {
  onConsentUpdate.Add(key, std::move(callback));
}

void PrivacyProviderBase::UnregisterOnConsentUpdate(const Engine::HandlerKey& key) { onConsentUpdate.Remove(key); }

void PrivacyProviderBase::LogUnsupported(const std::string& className, const std::string& methodName) const {
  logger->LogError(PackageLogTags::PrivacyPolicy, className + " does not support " + methodName);
}

}  // namespace BrannicGames::PrivacyPolicy::Providers
