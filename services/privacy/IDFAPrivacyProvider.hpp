#pragma once

#include <memory>

#include "services/privacy/PrivacyProviderBase.hpp"

namespace BrannicGames::PrivacyPolicy::Providers {

// The device's permission to track its advertising identifier, which exists on iOS only. This
// game ships the fallback answers: not available elsewhere, and agreed (with a warning).
class IDFAPrivacyProvider : public PrivacyProviderBase {
 public:
  static constexpr const char* FullName = "BrannicGames.PrivacyPolicy.Providers.IDFAPrivacyProvider";

  explicit IDFAPrivacyProvider(std::shared_ptr<ILogger> logger);

  Engine::Task<bool> IsAvailable() override;
  Engine::Task<bool> HasGeneralConsent() override;
  Engine::Task<ConsentStatus> GetConsentStatus() override;
  Engine::Task<void> SetConsent(bool agree) override;
  Engine::Task<void> RequestConsent() override;
  Engine::Task<void> OpenConsentSettings() override;

 private:
  void LogNotIosBuildWarning() const;
};

}  // namespace BrannicGames::PrivacyPolicy::Providers
