/*
 * Passes the screens' consent questions to the privacy provider given at construction and turns
 * the provider's status into the answer type the screens read. The two legal pages bypass the
 * provider and go to static functions of the class that shows them.
 */
#include "meta_view/startup/PrivacyConsentAccess.hpp"

#include <stdexcept>
#include <utility>

#include "meta_view/privacy/TermsOfServiceAndPrivacyPolicy.hpp"
#include "services/privacy/ConsentStatus.hpp"
#include "services/privacy/IPrivacyProvider.hpp"

namespace Vantorel {
namespace {

// Takes the pointer by value, so the coroutine's frame keeps the provider alive through the wait
// even if the access object is destroyed meanwhile.
Engine::Task<Vantorel::ConsentAnswer> ReadAnswer(std::shared_ptr<BrannicGames::PrivacyPolicy::IPrivacyProvider> provider) {
  const BrannicGames::PrivacyPolicy::ConsentStatus status = co_await provider->GetConsentStatus();
  switch (status) {
    case BrannicGames::PrivacyPolicy::ConsentStatus::Agreed:
      co_return Vantorel::ConsentAnswer::Agreed;
    case BrannicGames::PrivacyPolicy::ConsentStatus::Refused:
      co_return Vantorel::ConsentAnswer::Refused;
    case BrannicGames::PrivacyPolicy::ConsentStatus::NotAnswered:
      break;
  }
  // A status value outside the three cases also ends here and counts as not answered.
  co_return Vantorel::ConsentAnswer::NotAnswered;
}

}  // namespace

PrivacyConsentAccess::PrivacyConsentAccess(std::shared_ptr<BrannicGames::PrivacyPolicy::IPrivacyProvider> provider)
    : provider_(std::move(provider)) {
  if (!provider_) throw std::invalid_argument("The consent access needs the privacy provider");
}

Engine::Task<Vantorel::ConsentAnswer> PrivacyConsentAccess::GetConsent() { return ReadAnswer(provider_); }

void PrivacyConsentAccess::RequestConsent() { provider_->RequestConsent().Forget(); }

void PrivacyConsentAccess::ShowTermsOfService() { Vantorel::View::GDPR::TermsOfServiceAndPrivacyPolicy::ShowTermsOfService(); }

void PrivacyConsentAccess::ShowPrivacyPolicy() { Vantorel::View::GDPR::TermsOfServiceAndPrivacyPolicy::ShowPrivacyPolicy(); }

}  // namespace Vantorel
