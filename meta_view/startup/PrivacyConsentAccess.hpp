#pragma once

#include <memory>

#include "meta_view/startup/IConsentAccess.hpp"

namespace BrannicGames::PrivacyPolicy {
class IPrivacyProvider;
}

namespace Vantorel {

// The start-up view and the settings popup reach the privacy provider through this: the
// services may not include the screens, so the screens join the two.
class PrivacyConsentAccess final : public Vantorel::IConsentAccess {
 public:
  explicit PrivacyConsentAccess(std::shared_ptr<BrannicGames::PrivacyPolicy::IPrivacyProvider> provider);

  Engine::Task<Vantorel::ConsentAnswer> GetConsent() override;
  void RequestConsent() override;
  void ShowTermsOfService() override;
  void ShowPrivacyPolicy() override;

 private:
  std::shared_ptr<BrannicGames::PrivacyPolicy::IPrivacyProvider> provider_;
};

}  // namespace Vantorel
