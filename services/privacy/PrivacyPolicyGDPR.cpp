/*
 * Stores the player's GDPR answer, tells analytics and listeners about it, and supplies the
 * popup's texts and links. SetConsent is the centre: it compares the old answer with the new one,
 * queues the write, and on a change raises the event that RequestConsent waits for. The popup
 * itself is opened through an injected action, and its answer has to come back through SetConsent.
 * Reads go to the database each time, as no copy of the answer is held here.
 */
#include "services/privacy/PrivacyPolicyGDPR.hpp"

#include <stdexcept>
#include <typeindex>
#include <utility>

#include "platform/async/Async.hpp"
#include "platform/localization/FormatStrings.hpp"
#include "platform/loop/Application.hpp"
#include "services/privacy/LegalLinks.hpp"
#include "services/privacy/UserConsentDao.hpp"

namespace BrannicGames::PrivacyPolicy::Providers {
namespace {

// Fills {0} and {1} at each call; a device set to English yields a link ending in
// "locale=English".
std::string LegalLink(const char* format) {
  return Engine::FormatStrings(format, {Engine::Application::identifier(), Engine::Application::systemLanguage()});
}

}  // namespace

PrivacyPolicyGDPR::PrivacyPolicyGDPR(const std::shared_ptr<Database::IDatabaseProvider>& databaseProvider,
                                     LocalizedTextLookup localizationService,
                                     std::shared_ptr<Analytics::IAnalytics> analyticsService,
                                     std::shared_ptr<ILogger> logger, std::function<void()> gdpPopupOpenAction)
    : PrivacyProviderBase(std::move(logger)),
      localizationService(std::move(localizationService)),
      analyticsService(std::move(analyticsService)),
      gdpPopupOpenAction(std::move(gdpPopupOpenAction)) {
  // The parameters share the members' names and have been moved from by now, so the test must go
  // through this-> to see the stored values.
  if (!databaseProvider || !this->localizationService || !this->analyticsService)
    throw std::invalid_argument("PrivacyPolicyGDPR needs a database provider, a localisation and analytics");
  database = databaseProvider->GetDatabase({std::type_index(typeid(UserConsentDao))}, false);
}

Engine::Task<bool> PrivacyPolicyGDPR::IsAvailable() { return Engine::Tasks::FromResult(true); }

Engine::Task<bool> PrivacyPolicyGDPR::HasGeneralConsent() {
  const ConsentStatus status = co_await GetConsentStatus();
  co_return status == ConsentStatus::Agreed;
}

Engine::Task<ConsentStatus> PrivacyPolicyGDPR::GetConsentStatus() { return GetConsent(); }

Engine::Task<ConsentStatus> PrivacyPolicyGDPR::GetConsent() {
  return UserConsentDao::GetCurrentConsentStatus(*database);
}

Engine::Task<void> PrivacyPolicyGDPR::SetConsent(bool agree) {
  // Must be read before the write, or there would be no old answer to compare with. A first
  // refusal goes from 0 to 2 and counts as a change; a second one goes from 2 to 2, is written
  // again, but raises no event.
  const ConsentStatus oldConsent = co_await GetConsent();
  const ConsentStatus newConsent = agree ? ConsentStatus::Agreed : ConsentStatus::Refused;
  UserConsentDao::SetConsentStatus(*database, newConsent);
  if (oldConsent != newConsent) {
    LogGdprConsentChangedEvent(oldConsent, newConsent);
    onConsentChanged.Invoke();
    analyticsService->SetUserTrackingConsent(agree);
  }
  // Runs for an unchanged answer too: consent-update subscribers hear of every call, those of
  // onConsentChanged only of changes.
  co_await PrivacyProviderBase::SetConsent(agree);
}

Engine::Task<void> PrivacyPolicyGDPR::RequestConsent() {
  // Shared by the two lambdas below, so the flag lives as long as either of them.
  auto answered = std::make_shared<bool>(false);
  // Subscribed before the popup opens, so an answer given while the action still runs is not
  // missed. Only a change sets the flag; starting from NotAnswered, either button is a change.
  const Engine::Subscription subscription = onConsentChanged.Add([answered] { *answered = true; });
  if (gdpPopupOpenAction) gdpPopupOpenAction();
  Engine::Task<void> waited = Engine::Async::WaitUntil([answered] { return *answered; });
  co_await waited;
  // Without this the handler would stay on the event, one more for each request.
  onConsentChanged.Remove(subscription);
}

Engine::Task<void> PrivacyPolicyGDPR::OpenConsentSettings() {
  if (gdpPopupOpenAction) gdpPopupOpenAction();
  return Engine::Tasks::CompletedTask();
}

Engine::Task<void> PrivacyPolicyGDPR::ApplyStoredConsentToAnalytics() {
  // Passes the state on without a write, an analytics event or a call to subscribers, since
  // nothing has changed.
  const ConsentStatus stored = co_await GetConsent();
  analyticsService->SetUserTrackingConsent(stored == ConsentStatus::Agreed);
}

void PrivacyPolicyGDPR::LogGdprConsentChangedEvent(ConsentStatus oldConsent, ConsentStatus newConsent) {
  // The statuses travel as their numbers: a first agreement sends old_consent 0 and new_consent 1.
  analyticsService->SendEvent(ConsentChangedEvent,
                              Analytics::AnalyticsParameterList{
                                  Analytics::AnalyticsParameter("old_consent", static_cast<int>(oldConsent)),
                                  Analytics::AnalyticsParameter("new_consent", static_cast<int>(newConsent))});
}

std::string PrivacyPolicyGDPR::Localized(const char* key) { return localizationService(key, localizationTableName); }

std::string PrivacyPolicyGDPR::LocalizedPopupTitle() { return Localized("gdpr_title"); }
std::string PrivacyPolicyGDPR::LocalizedPopupStatement() { return Localized("gdpr_statement"); }
std::string PrivacyPolicyGDPR::LocalizedPopupQuestion() { return Localized("gdpr_question"); }
std::string PrivacyPolicyGDPR::LocalizedPopupBody() { return LocalizedPopupStatement() + "\n" + LocalizedPopupQuestion(); }
std::string PrivacyPolicyGDPR::LocalizedAgreeButtonLabel() { return Localized("gdpr_agree_button"); }
std::string PrivacyPolicyGDPR::LocalizedRefuseButtonLabel() { return Localized("gdpr_disagree_button"); }
std::string PrivacyPolicyGDPR::LocalizedPrivacyPolicyLabel() { return Localized("gdpr_learn_more_privacy"); }
std::string PrivacyPolicyGDPR::LocalizedTermsOfServiceLabel() { return Localized("gdpr_terms_of_service"); }
std::string PrivacyPolicyGDPR::PrivacyPolicyLink() { return LegalLink(LegalLinks::PrivacyPolicyUrl); }
std::string PrivacyPolicyGDPR::TermsOfServiceLink() { return LegalLink(LegalLinks::TermsOfServiceUrl); }

}  // namespace BrannicGames::PrivacyPolicy::Providers
