#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app_core/logger/ILogger.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "services/analytics/IAnalytics.hpp"
#include "services/privacy/IPrivacyPolicy.hpp"
#include "services/privacy/PrivacyPolicyGDPR.hpp"

namespace BrannicGames::PrivacyPolicy {

// The privacy facade over its three providers, in this order: the stored GDPR answer, the
// consent-form flow and the advertising-identifier permission. The main provider is the
// consent-form one while its flow is available, else the GDPR one, decided anew at every call.
// Start-up does not create the facade: it registers the GDPR provider alone.
class PrivacyPolicy : public IPrivacyPolicy {
 public:
  static constexpr const char* ProviderInterfaceFullName = "BrannicGames.PrivacyPolicy.IPrivacyProvider";

  PrivacyPolicy(const std::shared_ptr<Database::IDatabaseProvider>& databaseProvider,
                Providers::PrivacyPolicyGDPR::LocalizedTextLookup localization,
                std::shared_ptr<Analytics::IAnalytics> analytics, std::shared_ptr<ILogger> logger,
                std::function<void()> gdprPopupOpenAction);
  ~PrivacyPolicy() override;
  PrivacyPolicy(const PrivacyPolicy&) = delete;
  PrivacyPolicy& operator=(const PrivacyPolicy&) = delete;

  Engine::Task<std::shared_ptr<IPrivacyProvider>> GetMainPrivacyProvider() override;
  // Once per facade: a second call, also one made while the first still waits for the player,
  // only logs an error.
  Engine::Task<void> RequestAllPrivacyPolicies() override;
  Engine::Task<void> OpenPrivacySettings() override;
  void RegisterOnMainPrivacyProviderConsentUpdate(const Engine::HandlerKey& key,
                                                  std::function<void(bool)> callback) override;
  void UnregisterOnMainPrivacyProviderConsentUpdate(const Engine::HandlerKey& key) override;

  void InvokeMainProviderConsentUpdate(bool consent);

 protected:
  std::shared_ptr<IPrivacyProvider> FindPrivacyProvider(std::type_index type, const std::string& fullName) override;

 private:
  std::shared_ptr<ILogger> logger;
  bool alreadyRequestedAllPolicies = false;
  std::vector<std::shared_ptr<IPrivacyProvider>> privacyProviders;
  // The provider whose updates are passed on, once RequestAllPrivacyPolicies got that far.
  std::shared_ptr<IPrivacyProvider> forwardingProvider;
  Engine::Event<bool> OnUpdateMainPrivacyProviderConsent;
};

}  // namespace BrannicGames::PrivacyPolicy
