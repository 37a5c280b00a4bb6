#pragma once

#include <string>

#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"
#include "services/privacy/ConsentStatus.hpp"

namespace BrannicGames::PrivacyPolicy::Providers {

// The stored GDPR answer and the consent popup's content: its texts (looked up anew at every
// read), the two links, and the change of the answer.
class IPrivacyPolicyGDPR {
 public:
  virtual ~IPrivacyPolicyGDPR() = default;

  virtual std::string LocalizedPopupTitle() = 0;
  virtual std::string LocalizedPopupStatement() = 0;
  virtual std::string LocalizedPopupQuestion() = 0;
  // The statement, one line break and the question.
  virtual std::string LocalizedPopupBody() = 0;
  virtual std::string LocalizedAgreeButtonLabel() = 0;
  virtual std::string LocalizedRefuseButtonLabel() = 0;
  virtual std::string LocalizedPrivacyPolicyLabel() = 0;
  virtual std::string LocalizedTermsOfServiceLabel() = 0;
  virtual std::string PrivacyPolicyLink() = 0;
  virtual std::string TermsOfServiceLink() = 0;
  // Raised after the stored answer has changed.
  virtual Engine::Event<>& OnConsentChanged() = 0;
  virtual Engine::Task<ConsentStatus> GetConsent() = 0;
  virtual Engine::Task<void> SetConsent(bool agree) = 0;
};

}  // namespace BrannicGames::PrivacyPolicy::Providers
