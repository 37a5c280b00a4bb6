/*
 * Answers consent questions from the consent flow's current result and passes each status update
 * on to the base class. The constructor subscribes to the flow's static event and the destructor
 * unsubscribes, so no update reaches a destroyed provider. An update starts PassOnConsent, which
 * reads the general consent anew and gives it to the base class's SetConsent. HasSpecificConsent
 * stands apart: it reads the stored purpose string, not the flow.
 */
#include "services/privacy/CMPPrivacyProvider.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/storage/Preferences.hpp"
#include "services/privacy/cmp/CMP.hpp"

namespace BrannicGames::PrivacyPolicy::Providers {

using CMP::ConsentFormStatus;
using CMPFlow = CMP::CMP;

CMPPrivacyProvider::CMPPrivacyProvider(std::shared_ptr<ILogger> logger) : PrivacyProviderBase(std::move(logger)) {
  CMPFlow::OnConsentFormStatusUpdate().Add(this, &CMPPrivacyProvider::CMPOnOnConsentFormStatusUpdate);
}

CMPPrivacyProvider::~CMPPrivacyProvider() {
  CMPFlow::OnConsentFormStatusUpdate().Remove(this, &CMPPrivacyProvider::CMPOnOnConsentFormStatusUpdate);
}

Engine::Task<bool> CMPPrivacyProvider::IsAvailable() { return Engine::Tasks::FromResult(CMPFlow::IsCMPAvailable()); }

// Everything but HAS_CONSENT gives false, so an unanswered or failed form looks like a refusal
// here. GetConsentStatus tells them apart.
Engine::Task<bool> CMPPrivacyProvider::HasGeneralConsent() {
  return Engine::Tasks::FromResult(CMPFlow::ConsentFormResult() == ConsentFormStatus::HAS_CONSENT);
}

Engine::Task<ConsentStatus> CMPPrivacyProvider::GetConsentStatus() {
  switch (CMPFlow::ConsentFormResult()) {
    case ConsentFormStatus::UNANSWERED:
    case ConsentFormStatus::ERROR:
    case ConsentFormStatus::UNAVAILABLE:
      return Engine::Tasks::FromResult(ConsentStatus::NotAnswered);
    case ConsentFormStatus::HAS_CONSENT:
      return Engine::Tasks::FromResult(ConsentStatus::Agreed);
    case ConsentFormStatus::NO_CONSENT:
      return Engine::Tasks::FromResult(ConsentStatus::Refused);
  }
  // Reached only by a value outside the cases above. The error travels inside the returned task,
  // so it surfaces when the task is awaited and not at the call.
  return Engine::Tasks::FromException<ConsentStatus>(std::make_exception_ptr(std::out_of_range(
      "Unmatched consent form status: " + std::to_string(static_cast<int32_t>(CMPFlow::ConsentFormResult())))));
}

// The answer belongs to the form, so a value given from outside is logged as unsupported and
// dropped, yet the task still completes normally.
Engine::Task<void> CMPPrivacyProvider::SetConsent(bool /*agree*/) {
  LogUnsupportedMethod<CMPPrivacyProvider>("SetConsent");
  return Engine::Tasks::CompletedTask();
}

Engine::Task<void> CMPPrivacyProvider::RequestConsent() {
  // The flow's sources are completed on the main thread, so this resumes there.
  Engine::Task<void> finished = CMPFlow::CMPConsentFlowFinished();
  co_await finished;
}

Engine::Task<void> CMPPrivacyProvider::OpenConsentSettings() {
  // The returned task is already complete, so awaiting it does not wait for the player to answer
  // the form.
  CMPFlow::TryToForceShowForm();
  return Engine::Tasks::CompletedTask();
}

bool CMPPrivacyProvider::HasSpecificConsent(PurposesConsents consentIdentifier) {
  const std::string purposes = Engine::Preferences::GetString(PurposeConsentsKey);
  // The enum's value is a zero-based index. For "1011", BasicAds (1) reads the second character,
  // '0', and gives false; DevelopAndImproveProducts (9) needs at least ten characters.
  const auto position = static_cast<size_t>(consentIdentifier);
  if (position >= purposes.size())
    throw std::out_of_range(std::string("The purpose-consent string under ") + PurposeConsentsKey +
                            " has no position " + std::to_string(position));
  return purposes[position] == '1';
}

// The status argument is ignored in favour of the flow's own result. An event handler cannot
// await, so the task is let go with Forget.
void CMPPrivacyProvider::CMPOnOnConsentFormStatusUpdate(ConsentFormStatus /*status*/) { PassOnConsent().Forget(); }

Engine::Task<void> CMPPrivacyProvider::PassOnConsent() {
  const bool consent = co_await HasGeneralConsent();
  // The qualified name is essential: a plain SetConsent would call this class's override, which
  // only logs, and subscribers would hear nothing.
  co_await PrivacyProviderBase::SetConsent(consent);
}

}  // namespace BrannicGames::PrivacyPolicy::Providers
