#pragma once

#include <cstdint>
#include <memory>

#include "services/privacy/PrivacyProviderBase.hpp"
#include "services/privacy/cmp/ConsentFormStatus.hpp"

namespace BrannicGames::PrivacyPolicy::Providers {

// The consent provider over the consent-form flow (CMP): it shows nothing itself; its answer is
// the flow's result, and every stored result is passed on to its consent-update subscribers.
class CMPPrivacyProvider : public PrivacyProviderBase {
 public:
  static constexpr const char* FullName = "BrannicGames.PrivacyPolicy.Providers.CMPPrivacyProvider";
  static constexpr const char* PurposeConsentsKey = "IABTCF_PurposeConsents";

  // The positions of the purposes in the framework's purpose-consent string.
  enum class PurposesConsents : int32_t {
    CanStoreAndAccessInformationOnDevice = 0,
    BasicAds = 1,
    PersonalisedAdsProfile = 2,
    PersonalisedAds = 3,
    PersonalisedContentProfile = 4,
    PersonalisedContent = 5,
    MeasureAndPerformance = 6,
    MeasureContentPerformance = 7,
    ApplyMarketResearchToGenerateAudienceInsights = 8,
    DevelopAndImproveProducts = 9,
  };

  explicit CMPPrivacyProvider(std::shared_ptr<ILogger> logger);
  ~CMPPrivacyProvider() override;
  CMPPrivacyProvider(const CMPPrivacyProvider&) = delete;
  CMPPrivacyProvider& operator=(const CMPPrivacyProvider&) = delete;

  Engine::Task<bool> IsAvailable() override;
  Engine::Task<bool> HasGeneralConsent() override;
  // Fails for a result outside the five known statuses.
  Engine::Task<ConsentStatus> GetConsentStatus() override;
  Engine::Task<void> SetConsent(bool agree) override;
  // Completes when the consent-form flow has finished.
  Engine::Task<void> RequestConsent() override;
  Engine::Task<void> OpenConsentSettings() override;

  // Whether the stored purpose-consent string has the digit 1 at the purpose's position. Fails
  // with std::out_of_range when there is no string or it is too short.
  static bool HasSpecificConsent(PurposesConsents consentIdentifier);

 private:
  void CMPOnOnConsentFormStatusUpdate(CMP::ConsentFormStatus status);
  Engine::Task<void> PassOnConsent();
};

}  // namespace BrannicGames::PrivacyPolicy::Providers
