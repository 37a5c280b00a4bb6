#include "meta_view/privacy/TermsOfServiceAndPrivacyPolicy.hpp"

#include <memory>
#include <string>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Application.hpp"
#include "services/privacy/IPrivacyPolicyGDPR.hpp"

namespace Vantorel::View::GDPR {
namespace {

using BrannicGames::PrivacyPolicy::Providers::IPrivacyPolicyGDPR;

std::shared_ptr<IPrivacyPolicyGDPR> ConsentService() {
  auto service = ServiceLocator::GameServices::GetService<IPrivacyPolicyGDPR>();
  if (!service) Engine::Log::Error("The legal links need the consent service, which is not registered");
  return service;
}

// A link that nothing on the device could open is said once in the log, not dropped in silence.
void OpenLink(const std::string& url) {
  if (!Engine::Application::OpenURL(url)) Engine::Log::Warning("Nothing on this device could open " + url);
}

}  // namespace

void TermsOfServiceAndPrivacyPolicy::ShowTermsOfService() {
  if (auto service = ConsentService()) OpenLink(service->TermsOfServiceLink());
}

void TermsOfServiceAndPrivacyPolicy::ShowPrivacyPolicy() {
  if (auto service = ConsentService()) OpenLink(service->PrivacyPolicyLink());
}

}  // namespace Vantorel::View::GDPR
