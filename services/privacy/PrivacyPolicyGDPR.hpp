#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app_core/logger/ILogger.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "services/analytics/IAnalytics.hpp"
#include "services/privacy/IPrivacyPolicyGDPR.hpp"
#include "services/privacy/PrivacyProviderBase.hpp"

namespace BrannicGames::PrivacyPolicy::Providers {

// The GDPR answer kept in the game's database (table UserConsentDao, row 0). Every change is
// reported to analytics ("gdpr_consent_changed", then the tracking consent of every back-end);
// the consent popup gets its texts from the table "privacy-policy-gdpr-localization" and its
// two links from here. Main thread.
class PrivacyPolicyGDPR : public PrivacyProviderBase, public IPrivacyPolicyGDPR {
 public:
  static constexpr const char* FullName = "BrannicGames.PrivacyPolicy.Providers.PrivacyPolicyGDPR";
  static constexpr const char* ConsentChangedEvent = "gdpr_consent_changed";

  // A text of a localisation table: (key, table name) -> the translated text. The screens'
  // localisation service sits above this layer, so start-up passes its look-up in.
  using LocalizedTextLookup = std::function<std::string(const std::string& key, const std::string& tableName)>;

  // Takes its database from the provider at once (failing as GetDatabase does before the
  // migration step allows access). The popup-open action may be empty.
  PrivacyPolicyGDPR(const std::shared_ptr<Database::IDatabaseProvider>& databaseProvider,
                    LocalizedTextLookup localizationService, std::shared_ptr<Analytics::IAnalytics> analyticsService,
                    std::shared_ptr<ILogger> logger, std::function<void()> gdpPopupOpenAction);

  const std::string& LocalizationTableName() const { return localizationTableName; }

  Engine::Task<bool> IsAvailable() override;
  Engine::Task<bool> HasGeneralConsent() override;
  Engine::Task<ConsentStatus> GetConsentStatus() override;
  Engine::Task<void> SetConsent(bool agree) override;
  // Opens the popup and completes at the first per-frame test after the stored answer changed.
  Engine::Task<void> RequestConsent() override;
  Engine::Task<void> OpenConsentSettings() override;

  std::string LocalizedPopupTitle() override;
  std::string LocalizedPopupStatement() override;
  std::string LocalizedPopupQuestion() override;
  std::string LocalizedPopupBody() override;
  std::string LocalizedAgreeButtonLabel() override;
  std::string LocalizedRefuseButtonLabel() override;
  std::string LocalizedPrivacyPolicyLabel() override;
  std::string LocalizedTermsOfServiceLabel() override;
  std::string PrivacyPolicyLink() override;
  std::string TermsOfServiceLink() override;
  Engine::Event<>& OnConsentChanged() override { return onConsentChanged; }
  Engine::Task<ConsentStatus> GetConsent() override;

  // Start-up runs this before the analytics back-ends start and send what they held: the
  // stored answer would otherwise reach them only when it changes, so a refusal given in an
  // earlier run would not stop tracking in this one. Only an agreement allows tracking; no
  // answer yet counts as not agreed until the player answers.
  Engine::Task<void> ApplyStoredConsentToAnalytics();

  void LogGdprConsentChangedEvent(ConsentStatus oldConsent, ConsentStatus newConsent);

 private:
  std::string Localized(const char* key);

  Engine::Event<> onConsentChanged;
  std::shared_ptr<Database::IDatabase> database;
  LocalizedTextLookup localizationService;
  std::shared_ptr<Analytics::IAnalytics> analyticsService;
  std::function<void()> gdpPopupOpenAction;
  std::string localizationTableName = "privacy-policy-gdpr-localization";
};

}  // namespace BrannicGames::PrivacyPolicy::Providers
