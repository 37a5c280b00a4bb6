/*
 * Chooses the main consent provider, runs the one round of consent requests and passes the main
 * provider's later updates to the facade's own subscribers. The round asks the main provider
 * first, and the advertising-identifier provider only when the main one then reports consent. The
 * forwarding subscription comes last and is tied to this object by a key that the destructor
 * builds again. Lookups go through an exact-type search over the list filled in the constructor.
 */
#include "services/privacy/PrivacyPolicy.hpp"

#include <stdexcept>
#include <utility>

#include "services/privacy/CMPPrivacyProvider.hpp"
#include "services/privacy/IDFAPrivacyProvider.hpp"

namespace BrannicGames::PrivacyPolicy {

using Providers::CMPPrivacyProvider;
using Providers::IDFAPrivacyProvider;
using Providers::PrivacyPolicyGDPR;

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The full class name of one of the three providers, for the log lines.
const char* FullNameOf(const IPrivacyProvider& provider) {
  // FullName is a static member, out of reach through the interface, hence the casts. Whatever
  // matches neither cast is logged under the GDPR name, so a further provider type needs its own
  // line.
  if (dynamic_cast<const CMPPrivacyProvider*>(&provider)) return CMPPrivacyProvider::FullName;
  if (dynamic_cast<const IDFAPrivacyProvider*>(&provider)) return IDFAPrivacyProvider::FullName;
  return PrivacyPolicyGDPR::FullName;
}

// Registration and removal must use equal keys, so both build theirs here from the same object and
// member.
Engine::HandlerKey ForwardingKey(const PrivacyPolicy* facade) {
  return Engine::HandlerKey::FromMember(facade, &PrivacyPolicy::InvokeMainProviderConsentUpdate);
}

}  // namespace

PrivacyPolicy::PrivacyPolicy(const std::shared_ptr<Database::IDatabaseProvider>& databaseProvider,
                             PrivacyPolicyGDPR::LocalizedTextLookup localization,
                             std::shared_ptr<Analytics::IAnalytics> analytics, std::shared_ptr<ILogger> logger,
                             std::function<void()> gdprPopupOpenAction)
    : logger(logger) {
  // A missing database provider, localisation, analytics or logger makes this first construction
  // throw std::invalid_argument.
  privacyProviders.push_back(std::make_shared<PrivacyPolicyGDPR>(databaseProvider, std::move(localization),
                                                                 std::move(analytics), logger,
                                                                 std::move(gdprPopupOpenAction)));
  privacyProviders.push_back(std::make_shared<CMPPrivacyProvider>(logger));
  privacyProviders.push_back(std::make_shared<IDFAPrivacyProvider>(logger));
}

// The forwarding provider is remembered, so taking the subscription out needs no task.
PrivacyPolicy::~PrivacyPolicy() {
  // The callback holds a raw pointer to this facade, and a provider handed out as a shared pointer
  // can outlive it.
  if (forwardingProvider) forwardingProvider->UnregisterOnConsentUpdate(ForwardingKey(this));
}

std::shared_ptr<IPrivacyProvider> PrivacyPolicy::FindPrivacyProvider(std::type_index type, const std::string& fullName) {
  for (const auto& provider : privacyProviders) {
    const IPrivacyProvider& object = *provider;
    // typeid on the reference yields the object's dynamic type. This exact match is what makes the
    // static_pointer_cast in GetPrivacyProvider valid.
    if (std::type_index(typeid(object)) == type) return provider;
  }
  throw std::out_of_range(std::string("Requested ") + ProviderInterfaceFullName + " of type " + fullName +
                          " was not found.");
}

Engine::Task<std::shared_ptr<IPrivacyProvider>> PrivacyPolicy::GetMainPrivacyProvider() {
  std::shared_ptr<IPrivacyProvider> gdpr = GetPrivacyProvider<PrivacyPolicyGDPR>();
  std::shared_ptr<IPrivacyProvider> cmp = GetPrivacyProvider<CMPPrivacyProvider>();
  const bool cmpAvailable = co_await cmp->IsAvailable();
  co_return cmpAvailable ? cmp : gdpr;
}

Engine::Task<void> PrivacyPolicy::RequestAllPrivacyPolicies() {
  if (alreadyRequestedAllPolicies) {
    logger->LogError(PackageLogTags::PrivacyPolicy, "Already requested privacy policies");
    co_return;
  }
  // Set before the first co_await, which closes the gap for a second caller. A failure further
  // down leaves it set, so the round cannot be repeated on this facade.
  alreadyRequestedAllPolicies = true;
  logger->Log(PackageLogTags::PrivacyPolicy, "Requesting current platform privacy policies.");

  // Chosen once for the whole round: a change of availability during the waits does not switch
  // providers.
  std::shared_ptr<IPrivacyProvider> main = co_await GetMainPrivacyProvider();
  logger->Log(PackageLogTags::PrivacyPolicy, std::string("Current main privacy provider is ") + FullNameOf(*main) + ".");

  bool requestMain = co_await main->IsAvailable();
  if (requestMain) requestMain = (co_await main->GetConsentStatus()) == ConsentStatus::NotAnswered;
  logger->Log(PackageLogTags::PrivacyPolicy, std::string("Request for main privacy provider is ") + TrueFalse(requestMain));
  if (requestMain) {
    logger->Log(PackageLogTags::PrivacyPolicy, "Requesting main privacy provider");
    co_await main->RequestConsent();
  }

  std::shared_ptr<IPrivacyProvider> cmp = GetPrivacyProvider<CMPPrivacyProvider>();
  std::shared_ptr<IPrivacyProvider> idfa = GetPrivacyProvider<IDFAPrivacyProvider>();
  // Read after the request above, so an answer just given counts. Each further test runs only
  // while the result is still true: a refusal at the main provider means the identifier provider's
  // state is not read at all.
  bool requestIdfa = co_await main->HasGeneralConsent();
  if (requestIdfa) requestIdfa = co_await idfa->IsAvailable();
  if (requestIdfa) requestIdfa = (co_await idfa->GetConsentStatus()) == ConsentStatus::NotAnswered;
  if (main == cmp) {
    // Read also when the answer is already no: a missing string fails the request here.
    const bool canStore =
        CMPPrivacyProvider::HasSpecificConsent(CMPPrivacyProvider::PurposesConsents::CanStoreAndAccessInformationOnDevice);
    requestIdfa = requestIdfa && canStore;
  }
  logger->Log(PackageLogTags::PrivacyPolicy, std::string("Can request IDFA is ") + TrueFalse(requestIdfa));
  if (requestIdfa) {
    logger->Log(PackageLogTags::PrivacyPolicy, "Requesting IDFA");
    co_await idfa->RequestConsent();
  }

  // Subscribed only after the requests, so updates sent during them do not reach the facade's
  // subscribers. An error thrown above skips this step too.
  main->RegisterOnConsentUpdate(ForwardingKey(this), [this](bool consent) { InvokeMainProviderConsentUpdate(consent); });
  forwardingProvider = main;
}

Engine::Task<void> PrivacyPolicy::OpenPrivacySettings() {
  std::shared_ptr<IPrivacyProvider> provider = co_await GetMainPrivacyProvider();
  logger->Log(PackageLogTags::PrivacyPolicy, std::string("Opening privacy settings for ") + FullNameOf(*provider));
  // Not awaited, so this task does not wait for the player to finish with the settings.
  provider->OpenConsentSettings().Forget();
}

void PrivacyPolicy::RegisterOnMainPrivacyProviderConsentUpdate(const Engine::HandlerKey& key,
                                                               std::function<void(bool)> callback) {
  OnUpdateMainPrivacyProviderConsent.Add(key, std::move(callback));
}

void PrivacyPolicy::UnregisterOnMainPrivacyProviderConsentUpdate(const Engine::HandlerKey& key) {
  OnUpdateMainPrivacyProviderConsent.Remove(key);
}

void PrivacyPolicy::InvokeMainProviderConsentUpdate(bool consent) {
  if (OnUpdateMainPrivacyProviderConsent.HasSubscribers()) OnUpdateMainPrivacyProviderConsent.Invoke(consent);
}

}  // namespace BrannicGames::PrivacyPolicy
