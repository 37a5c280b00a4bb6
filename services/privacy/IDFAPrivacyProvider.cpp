/*
 * Answers the consent questions with fixed values wrapped in finished tasks, so an awaiting caller
 * never waits for a player here. Only availability depends on the device. The reading and
 * requesting calls warn that their result is a fallback, while the two operations that would
 * change an answer log an error and do nothing else.
 */
#include "services/privacy/IDFAPrivacyProvider.hpp"

#include <utility>

#include "platform/localization/FormatStrings.hpp"
#include "platform/loop/Application.hpp"

namespace BrannicGames::PrivacyPolicy::Providers {

IDFAPrivacyProvider::IDFAPrivacyProvider(std::shared_ptr<ILogger> logger) : PrivacyProviderBase(std::move(logger)) {}

Engine::Task<bool> IDFAPrivacyProvider::IsAvailable() {
  return Engine::Tasks::FromResult(Engine::Application::platform() == "IPhonePlayer");
}

Engine::Task<bool> IDFAPrivacyProvider::HasGeneralConsent() {
  LogNotIosBuildWarning();
  return Engine::Tasks::FromResult(true);
}

Engine::Task<ConsentStatus> IDFAPrivacyProvider::GetConsentStatus() {
  LogNotIosBuildWarning();
  return Engine::Tasks::FromResult(ConsentStatus::Agreed);
}

Engine::Task<void> IDFAPrivacyProvider::SetConsent(bool /*agree*/) {
  // The base class's SetConsent is not called, so consent-update subscribers hear nothing of this
  // answer.
  LogUnsupportedMethod<IDFAPrivacyProvider>("SetConsent");
  return Engine::Tasks::CompletedTask();
}

Engine::Task<void> IDFAPrivacyProvider::RequestConsent() {
  LogNotIosBuildWarning();
  return Engine::Tasks::CompletedTask();
}

Engine::Task<void> IDFAPrivacyProvider::OpenConsentSettings() {
  LogUnsupportedMethod<IDFAPrivacyProvider>("OpenConsentSettings");
  return Engine::Tasks::CompletedTask();
}

void IDFAPrivacyProvider::LogNotIosBuildWarning() const {
  logger->LogWarning(PackageLogTags::PrivacyPolicy,
                     Engine::FormatStrings("{0} is only supported on iOS Build. Expect fallback values here.", {FullName}));
}

}  // namespace BrannicGames::PrivacyPolicy::Providers
